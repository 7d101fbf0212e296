/*
 * Shows a dark band low in the window with the network's status and the download percentage under
 * it. The text is put together in one place, which runs at the start and again for each refresh or
 * change of language.
 */
#include "screens/login/UI_LoginNetworkStatus.h"

#include "app/GameApplication.h"
#include "core/Texts.h"
#include "widgets/UI_Common.h"

namespace {

constexpr float kBandHeight = 84;
constexpr Color4B kBandColour = withAlpha(kBlack, 150);

} // namespace

UI_LoginNetworkStatus* UI_LoginNetworkStatus::allocUI_LoginNetworkStatus() {
    return makeInit(&UI_LoginNetworkStatus::initUI_LoginNetworkStatus);
}

void UI_LoginNetworkStatus::initUI_LoginNetworkStatus() {
    initUI_LoginBase(0);

    auto* band = make<ColorLayer>(kBandColour, Size{contentWidth(), kBandHeight});
    // The band's lower edge is an eighth of the way up, at 75 in a height of 600.
    place(this, band, kAnchorBottomLeft, {0, contentHeight() / 8});
    label_ = UI_Common::addLabel(band, "", kAnchorCentre, band->contentSize().centre(),
                                 {.size = 22, .width = contentWidth() - 80, .align = Align::Centre});
    refreshNetworkStatusLabel();
}

void UI_LoginNetworkStatus::refreshNetworkStatusLabel() {
    const auto progress = formatText(getStringForIPhone("tFormatString_DownloadProgress"), g_nDownloadPercent);
    label_->setText(application().getNetworkStatusString() + "\n" + progress);
}
