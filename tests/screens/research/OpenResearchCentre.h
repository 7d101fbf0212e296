#pragma once

// A castle raised and a research centre built and finished, its popup opened on the traps.
inline constexpr const char* kOpenResearchCentre = R"(enter-city
tap-building 0
tap tButtonTextUpgrade
tap tButtonTextConfirm
until-sent bldg.upgrade2
wait 1
tap-building 0
tap tButtonTextSpeedup
tap tButtonTextInstantFinish
until-sent bldg.complete
wait 1
tap-picture ui_basic_menu_1D_build.png
tap-picture ui_basic_menu_2D_buildings.png
scroll-to "Research Center"
tap-row "Research Center" tButtonTextConstruct
drag-building 6 6
tap-picture ui_minipop_ok.png
until-sent bldg.construct2
wait 1
tap-building 97 0
tap tButtonTextSpeedup
tap tButtonTextInstantFinish
until-sent bldg.complete
wait 1
tap-building 97
tap tButtonText_Research
wait 1
expect "Hair Triggers"
)";
