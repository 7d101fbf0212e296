// The columns of a building type's manager texts: what its supervisors do, in the words of each place that says it.
#pragma once

enum class ManagerText { Popup = 1, Appointed = 2, Help = 3, Unlock = 4 };
