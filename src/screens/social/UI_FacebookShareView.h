// The offer to share an achievement on the social network.
#pragma once

#include "widgets/layers/ExLayer.h"
#include "wire/Row.h"

class UI_FacebookShareView : public ExLayer {
public:
    static UI_FacebookShareView* allocUI_FacebookShareView(Row share, int rewardFlag);

    bool isShowOK() const;
};
