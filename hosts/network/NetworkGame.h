// A scripted game whose host reaches its realm over real sockets, in a window or without one: the commands it sent
// and whether it waits for a server are what the network host recorded.
#pragma once

#include "hosts/network/NetworkHost.h"

#include <memory>
#include <string>

template <class Game, class Host = NetworkHost>
class NetworkGame : public Game {
public:
    using Game::Game;

    Host& host() override { return *host_; }

    std::size_t sentCount() const override { return host_->sentCommands().size(); }
    const std::string& sentCommand(std::size_t index) const override { return host_->sentCommands().at(index); }
    bool showsSpinner() const override { return host_->isBusy(); }

protected:
    // Made at each launch, gone at each quit.
    std::unique_ptr<Host> host_;
};
