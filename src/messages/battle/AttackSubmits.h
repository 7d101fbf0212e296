// The submits of a battle that the client fought: result, report and log go to the server on the query's switch.
#pragma once

#include <string_view>

class OM_ClientBattle;

// A command name of none sends nothing; what follows a send still runs.
void sendMsg_AttackCity(const OM_ClientBattle& battle, std::string_view command);
void sendMsg_AttackDungeon(const OM_ClientBattle& battle, std::string_view command);
void sendMsg_AttackNewLand(const OM_ClientBattle& battle, std::string_view command);
void sendMsg_AttackC6(const OM_ClientBattle& battle, std::string_view command);
