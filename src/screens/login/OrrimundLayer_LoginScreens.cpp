// The panels of the login, one at a time, and the picture behind them.
#include "app/GameApplication.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "engine/Actions.h"
#include "engine/render/PictureCaches.h"
#include "model/OM_User.h"
#include "scene/CallIf.h"
#include "scene/FullPopupKind.h"
#include "scene/OrrimundLayer.h"
#include "scene/Placement.h"
#include "screens/login/UI_LoginConnectProgressbar.h"
#include "screens/login/UI_LoginNetworkStatus.h"
#include "screens/login/UI_LoginSelectCountryType.h"
#include "screens/login/UI_LoginSelectZone.h"
#include "screens/options/OptionMode.h"
#include "screens/options/OptionsDoor.h"
#include "screens/shared/animation/ParticleLayer.h"
#include "widgets/layout/Layout.h"
#include "widgets/popups/UI_FullPopup.h"

namespace {

constexpr auto kGreyBackground = "Only_ZAR_BigBG/login_background_grey.jpg";
constexpr auto kGreyCharacter = "Only_ZAR_BigBG/login_character_grey.png";
constexpr auto kColourBackground = "Only_ZAR_BigBG/login_background_color.jpg";
constexpr auto kColourCharacter = "Only_ZAR_BigBG/login_character_color.png";
constexpr auto kTitleLogo = "Only_ZAR_BigBG/ZAR_title_logo.png";

constexpr float kLogoMargin = 30;
constexpr float kColourFadeSeconds = 0.1f;

// Scaled to cover the window from its lower right corner.
Sprite* makeCover(std::string_view file) {
    // The larger ratio wins, so no side is left bare. For a window of 1000 by 500 and a picture of
    // 500 by 400 the ratios are 2 and 1.25; at scale 2 the picture is 1000 by 800, and the upper
    // 300 fall outside the window.
    Sprite* sprite = Sprite::fromFile(file);
    if (!sprite)
        return nullptr;
    const Size window = windowSize();
    sprite->setScale(std::max(window.width / sprite->contentWidth(), window.height / sprite->contentHeight()));
    sprite->setAnchor(kAnchorBottomRight);
    sprite->setPosition({window.width, 0});
    return sprite;
}

// Returns the sprite it was given, so that it can wrap makeCover inside a call; a picture that
// failed to load passes through as null.
Sprite* hidden(Sprite* sprite) {
    callIf(sprite, &Node::setVisible, false);
    return sprite;
}

// The texture is reached through the sprite, so it leaves the cache before the slot lets the
// sprite go. An empty slot has no texture to remove.
void removeWithTexture(PopupSlot<Sprite>& slot) {
    if (slot)
        textureCache().remove(slot->texture());
    slot.hide();
}

} // namespace

// --- Panels ---

void OrrimundLayer::presentLoginScreen(Node* screen, int zOrder) {
    // All panels share one tag, and the lookups by that tag rely on there being a single one. The
    // old panel therefore goes before the new one is added.
    removePreviousUI();
    addChild(atOrigin(screen), zOrder, SceneChildTag::kLoginScreen);
}

void OrrimundLayer::removePreviousUI() {
    networkStatusMode_ = false;
    removeChildByTag(SceneChildTag::kLoginScreen);
}

void OrrimundLayer::showLoginNetworkStatus() {
    setTSlotValue(TSlot::TutorialEnded, false);
    presentLoginScreen(UI_LoginNetworkStatus::allocUI_LoginNetworkStatus());
    // Set after the panel is presented, since removePreviousUI clears the flag on the way.
    networkStatusMode_ = true;
}

void OrrimundLayer::refreshNetworkStatusLabel() {
    callIf(childByTag(SceneChildTag::kLoginScreen), &UI_LoginNetworkStatus::refreshNetworkStatusLabel);
}

void OrrimundLayer::showLoginSelectCountryType() {
    presentLoginScreen(UI_LoginSelectCountryType::allocUI_LoginSelectCountryType());
    // The logo stays hidden until addLoginBG shows it again.
    hideGameTitleLogo();
}

void OrrimundLayer::showLoginSelectZone() {
    // With no user or no available zone the alert comes up and the panel already on screen is left
    // in place.
    if (!g_User || !g_User->isExistAvailableZone()) {
        showZoneCheckAlert();
        return;
    }
    presentLoginScreen(UI_LoginSelectZone::allocUI_LoginSelectZone());
}

void OrrimundLayer::showLoginConnectProgressbar(int fromPercent, int toPercent) {
    presentLoginScreen(UI_LoginConnectProgressbar::allocUI_LoginConnectProgressbar(fromPercent, toPercent),
                       SceneZ::kLoginForeground);
}

// Gives null while another kind of panel, or none, is under the tag;
// setLoginConnectProgressTargetP then does nothing.
UI_LoginConnectProgressbar* OrrimundLayer::getUILoginProgress() const {
    return childByTag<UI_LoginConnectProgressbar>(SceneChildTag::kLoginScreen);
}

void OrrimundLayer::setLoginConnectProgressTargetP(int percent) {
    callIf(getUILoginProgress(), &UI_LoginConnectProgressbar::setNextTargetP, percent);
}

// Accounts are made and entered without the player's help, so there are no screens for it. An answer that asks for one
// means that the login has failed.
void OrrimundLayer::showLoginFailed() {
    removePreviousUI();
    hideSpinner();
    showAlert(getStringForIPhone("tStringNetwork_ConnectionFail"), {this, &OrrimundLayer::selectorGotoLoginProcess});
}

void OrrimundLayer::showLoginConfirmRegist() {
    showLoginFailed();
}

void OrrimundLayer::showLoginCreateID(int /*mode*/) {
    showLoginFailed();
}

void OrrimundLayer::showLoginEnterID(int /*mode*/) {
    setTSlotValue(TSlot::TutorialEnded, false);
    showLoginFailed();
}

void OrrimundLayer::showLoginForgotPassword(int /*mode*/) {
    showLoginFailed();
}

void OrrimundLayer::showLoginContract(int /*mode*/) {
    showLoginFailed();
}

void OrrimundLayer::showLoginEnterIDFromForgotPassword() {
    showLoginEnterID(0);
}

void OrrimundLayer::selectorShowLoginCreateIDFromWebView() {
    showLoginCreateID(0);
}

// --- Options over the login ---

void OrrimundLayer::showFullPopupOptionForLogin() {
    // The text field's view is hidden even if the options are already open;
    // hideFullPopupOptionForLogin brings it back.
    hideUIViewForTextField();
    if (loginOptions_)
        return;
    const int mode = childByTag<UI_LoginSelectCountryType>(SceneChildTag::kLoginScreen) ? OptionMode::CountryChoice
                                                                                        : OptionMode::Login;
    auto* options = allocUI_FullPopupOption(false, {this, &OrrimundLayer::hideFullPopupOptionForLogin}, mode);
    // The status is switched on only if the slot really showed the popup, and off only if it
    // really hid one, so the two calls stay paired.
    if (loginOptions_.show(this, atOrigin(options), SceneZ::kLoginScreen))
        setGameSubStatusOn(GameStatus::FullPopup, FullPopupKind::Option);
}

void OrrimundLayer::hideFullPopupOptionForLogin() {
    showUIViewForTextField();
    if (loginOptions_.hide())
        setGameSubStatusOff(GameStatus::FullPopup);
    // The language may have changed in the options, so the panel underneath rebuilds its texts.
    callIf(childByTag(SceneChildTag::kLoginScreen), &UI_LoginBase::refreshLanguage);
}

void OrrimundLayer::selectorHomeForLogin() {
    hideFullPopupOptionForLogin();
}

// Despite its name this also opens the options when they are closed, and so does
// refreshLanguageForLogin, which goes through here.
void OrrimundLayer::refreshFullPopupOptionForLogin() {
    if (loginOptions_)
        refreshOptions(loginOptions_.get());
    else
        showFullPopupOptionForLogin();
}

void OrrimundLayer::refreshLanguageForLogin() {
    refreshFullPopupOptionForLogin();
}

void OrrimundLayer::showChangeLanguage(int mode) {
    hideChangeLanguage();
    languageList_.show(this, atOrigin(allocUI_ChangeLanguage(mode)), SceneZ::kLoginScreen);
}

void OrrimundLayer::hideChangeLanguage() {
    languageList_.hide();
}

// --- Background ---

void OrrimundLayer::addLoginBG() {
    // Either background is enough to skip building. After the change to colour, loginBackground_
    // holds the coloured picture, so a later call just shows the logo and the spinner again.
    if (!loginBackground_ && !colourBackground_)
        buildLoginBG();
    loginMode_ = true;
    callIf(titleLogo_, &Node::setVisible, true);
    showSpinner();
}

// The first background of a run is grey; its colours wait above it until the city is being loaded.
void OrrimundLayer::buildLoginBG() {
    cleanLoginBG();
    // The flag tells that a grey background has already been used: false chooses grey, and the end
    // of the build sets it, so the next build starts in colour and leaves both colour slots empty.
    const bool grey = !g_bShowGreyBG;
    loginBackground_.show(this, makeCover(grey ? kGreyBackground : kColourBackground), SceneZ::kLoginBackground);
    if (grey)
        colourBackground_.show(this, hidden(makeCover(kColourBackground)), SceneZ::kLoginBackground);
    loginCharacter_.show(this, makeCover(grey ? kGreyCharacter : kColourCharacter), SceneZ::kLoginBackground);
    if (grey)
        colourCharacter_.show(this, hidden(makeCover(kColourCharacter)), SceneZ::kLoginBackground);
    g_bShowGreyBG = true;

    const Point corner{kLogoMargin, windowSize().height - kLogoMargin};
    titleLogo_.adopt(place(this, Sprite::fromFile(kTitleLogo), kAnchorTopLeft, corner, SceneZ::kLoginForeground));
    // The logo takes the scale the character needed to cover the window, so both grow and shrink
    // together.
    if (titleLogo_ && loginCharacter_)
        titleLogo_->setScale(loginCharacter_->scale());
}

void OrrimundLayer::changeBGImage() {
    // Nothing happens if the build was already in colour, if a picture is missing, or if the fade
    // has begun, which the visible background shows. A second call therefore can't restart the
    // fade.
    if (!colourBackground_ || !colourCharacter_ || colourBackground_->isVisible())
        return;
    for (Sprite* colours : {colourBackground_.get(), colourCharacter_.get()}) {
        colours->setVisible(true);
        colours->setOpacity(0);
    }
    colourCharacter_->runAction(fadeIn(kColourFadeSeconds));
    // The grey pictures are dropped only after the fade, as they still show through until the
    // colours are opaque. The step hangs on the background's action alone, so it runs once.
    colourBackground_->runAction(sequence(fadeIn(kColourFadeSeconds), call(this, &OrrimundLayer::replaceBGImage)));
}

// The grey sprites go first, which empties loginBackground_ for the coloured one.
// colourBackground_ then has to forget the sprite, not hide it, since the sprite stays on screen
// in its new slot. The coloured character keeps its own slot, and cleanLoginBG clears it from
// there.
void OrrimundLayer::replaceBGImage() {
    removeWithTexture(loginBackground_);
    removeWithTexture(loginCharacter_);
    loginBackground_.adopt(colourBackground_.get());
    colourBackground_.forget();
}

void OrrimundLayer::cleanLoginBG() {
    // The particle layer only stops emitting here and isn't removed, unlike the pictures, their
    // textures and the current panel.
    callIf(childByTag<ParticleLayer>(SceneChildTag::kLoginParticle), &ParticleSystem::stopEmitting);
    for (auto* slot : {&loginBackground_, &colourBackground_, &loginCharacter_, &colourCharacter_, &titleLogo_})
        removeWithTexture(*slot);
    removePreviousUI();
}

void OrrimundLayer::hideGameTitleLogo() {
    callIf(titleLogo_, &Node::setVisible, false);
}
