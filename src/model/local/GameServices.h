// Signing in to and out of the platform's game services. The result comes back through the application.
#pragma once

void gsLogin();
bool gsIsLogin();
void gsReLogin(bool fromOptions);
void gsLogOut(bool fromOptions);
