// Base of the one application object, which the host tells of its life cycle.
#pragma once

class Application {
public:
    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application();

    // The application made last; null once that is gone.
    static Application* current();

    // Sets the director up and runs the first scene; false when the application cannot start.
    virtual bool onLaunch() = 0;
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;
};
