// Lets the core services see the account, the country and the design tables.
#pragma once

void linkModelToCore();
