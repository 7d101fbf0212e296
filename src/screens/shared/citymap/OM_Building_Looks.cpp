// What a building shows of its state: scaffolding, the selection's outline, a helper's rainbow, its work.
#include "core/Assert.h"
#include "core/Format.h"
#include "engine/Actions.h"
#include "model/city/OM_BuildingOfCity.h"
#include "scene/CallIf.h"
#include "scene/CityRefresh.h"
#include "screens/shared/citymap/OM_Building.h"
#include "tables/BuildingRoles.h"
#include "tables/PictureNames.h"

namespace {

constexpr Opacity kSeeThrough = 125;
constexpr Color3B kInvadedColour{255, 0, 0};
constexpr int kConstructionFrames = 5;
constexpr int kRainbowFrames = 5;
constexpr int kUsualSide = 5;

enum LumberMillLayer { Resting, Sawing };
// Must match the gap between FirstLayer and Selection in Z: a fourth layer would share the
// outline's drawing order.
constexpr int kMostLayers = 3;

std::string constructionFrameName(int frame) {
    return formatText("ui_cunstruction_Effect%02d.png", frame);
}

} // namespace

void OM_Building::resetBuildingImageStatus() {
    if (!record_)
        return;
    // Scaffolding needs both the busy flag and time left on the job; level 0 means a first
    // construction. In the other case stopping the work comes first, which for a lumber mill also
    // puts up its idle picture.
    const OM_RemainTimeInfo* job = record_->getProgressRemainInfo();
    if (record_->busy && job && job->getRemainTime() > 0) {
        record_->level == 0 ? changeBuildingImageStatusForConstruct() : changeBuildingImageStatusForUpgrade();
    } else {
        stopProducingAnimation();
        changeBuildingImageStatusForNormal();
    }
}

void OM_Building::changeBuildingImageStatusForNormal() {
    stopConstructingAnimation();
    setSeeThrough(false);
    refreshBuildings();
}

void OM_Building::changeBuildingImageStatusForConstruct() {
    startConstructingAnimation();
    setSeeThrough(true);
    refreshBuildings();
}

// An upgrade looks like a new construction.
void OM_Building::changeBuildingImageStatusForUpgrade() {
    changeBuildingImageStatusForConstruct();
}

// Only a real change touches the pictures. Those added later call applyOpacity themselves, so they
// match a building that is already see-through.
void OM_Building::setSeeThrough(bool seeThrough) {
    if (std::exchange(seeThrough_, seeThrough) != seeThrough)
        applyOpacity();
}

// The outline is left out because its opacity belongs to the pulse and to setSelOpacity; writing
// it here would light up an outline that should be dark.
void OM_Building::applyOpacity() {
    for (Node* part : node_->children())
        if (part != selectionSprite_.get())
            part->setOpacity(seeThrough_ ? kSeeThrough : kOpaque);
}

// Scaled against a footprint of five tiles a side: 7 gives 1.6, 5 gives 1.0 and 3 gives 0.6.
double OM_Building::getAnimationScaleByBuildingSize() const {
    return side_ > kUsualSide ? 1.6f : side_ == kUsualSide ? 1.0f : 0.6f;
}

// --- The outline ---

void OM_Building::setSelectedSpriteColor(Color3B colour) {
    callIf(selectionSprite_, &Node::setColor, colour);
}

// Opacity goes to 0 even when the outline is shown, so a caller must raise it afterwards, by a
// fade or by setSelOpacity.
void OM_Building::setSelectedSpriteVisible(bool visible) {
    callIf(selectionSprite_, &Node::setVisible, visible);
    setSelOpacity(0);
}

void OM_Building::setSelOpacity(int opacity) {
    callIf(selectionSprite_, &Node::setOpacity, static_cast<Opacity>(opacity));
}

// The outline must exist; both callers check that. Old actions are stopped first, or two endless
// fades would fight over the opacity. One round takes twice the given seconds: 1.7 makes 3.4,
// starting dark and later dipping only to the dimmest value.
void OM_Building::pulseSelection(float seconds, Opacity dimmest) {
    setSelectedSpriteColor(kWhite);
    setSelectedSpriteVisible(true);
    selectionSprite_->stopAllActions();
    selectionSprite_->runAction(repeatForever(sequence(fadeTo(seconds, kOpaque), fadeTo(seconds, dimmest))));
}

void OM_Building::runHighlightAction() {
    if (selectionSprite_)
        pulseSelection(1.0f, 0);
}

// True only for the call that starts the pulse. The flag is set only when there is an outline, and
// it stays set until stopHighlightAction, so repeated calls do not restart the fade from dark.
bool OM_Building::runHighlightActionForBuildingStatus() {
    if (!selectionSprite_ || std::exchange(statusHighlightRuns_, true))
        return false;
    pulseSelection(1.7f, 50);
    return true;
}

// A building on the monsters' ground keeps a red outline.
void OM_Building::stopHighlightAction() {
    statusHighlightRuns_ = false;
    const bool invaded = record_ && record_->inMonsterArea;
    // The fades end before colour and opacity are set, or they would overwrite them. The opacity
    // comes last because setSelectedSpriteVisible has just put it to 0.
    callIf(selectionSprite_, &Node::stopAllActions);
    setSelectedSpriteColor(invaded ? kInvadedColour : kWhite);
    setSelectedSpriteVisible(invaded);
    if (invaded)
        setSelOpacity(kOpaque);
}

// --- Scaffolding ---

void OM_Building::startConstructingAnimation() {
    // The effect is made once and kept hidden between uses. It stays invisible until
    // animatingConstruct shows a first frame, and it needs placing and its opacity here because it
    // joined the node after the other pictures.
    if (!constructionEffect_) {
        constructionEffect_ = addPicture(Sprite::fromFrame(constructionFrameName(1)), Z::Construction);
        callIf(constructionEffect_, &Node::setScale, static_cast<float>(getAnimationScaleByBuildingSize()));
        callIf(constructionEffect_, &Node::setVisible, false);
        setSpritesPosition(spritePosition_);
        applyOpacity();
    }
    // A running animation keeps its frame. A new one gets 0, which counts as on but names no
    // picture; the next step turns it into 1.
    constructionFrame_ = constructionFrame_.value_or(0);
}

bool OM_Building::animatingConstruct() {
    if (constructionEffect_ && constructionFrame_) {
        // Frames run from 1 to 5 and round again: 0 % 5 + 1 = 1, 4 % 5 + 1 = 5, 5 % 5 + 1 = 1.
        constructionFrame_ = *constructionFrame_ % kConstructionFrames + 1;
        constructionEffect_->showFrame(constructionFrameName(*constructionFrame_));
        constructionEffect_->setVisible(true);
    }
    return false;
}

void OM_Building::stopConstructingAnimation() {
    constructionFrame_.reset();
    callIf(constructionEffect_, &Node::setVisible, false);
}

// --- The helper's rainbow ---

void OM_Building::addHelperMark() {
    helperMarkA_ = addPicture(Sprite::fromFrame("Help_RainbowA.png"), Z::Helper);
    helperMarkB_ = addPicture(Sprite::fromFrame("Help_RainbowB.png"), Z::Helper);
    hideHelperMark();
}

void OM_Building::startHelperAnimation() {
    helperStep_ = 0;
}

// One step per call. After startHelperAnimation, calls one to five show mark A with frames 1 to 5,
// and the sixth gives A its own picture back and clears the step. From then on A and B take turns,
// B first. Without a start, hidden marks begin directly with A and twinkle.
bool OM_Building::animatingHelper() {
    if (!helperMarkA_ || !helperMarkB_)
        return false;
    const bool showA = helperStep_ || !helperMarkA_->isVisible();
    helperMarkA_->setVisible(showA);
    helperMarkB_->setVisible(!showA);
    if (!helperStep_)
        return false;

    if (++*helperStep_ <= kRainbowFrames) {
        helperMarkA_->showFrame(formatText("Help_Rainbow%02d.png", *helperStep_));
    } else {
        helperMarkA_->showFrame("Help_RainbowA.png");
        helperStep_.reset();
    }
    return false;
}

void OM_Building::hideHelperMark() {
    helperStep_.reset();
    callIf(helperMarkA_, &Node::setVisible, false);
    callIf(helperMarkB_, &Node::setVisible, false);
}

// --- Work ---

void OM_Building::setBuildingAnimationInfo(int imageSet) {
    const int level = getBuildingResourceLevel(shownImageType_, level_);
    const float height = mainSprite_ ? mainSprite_->contentHeight() : 0;
    for (const AnimationDesign& design : animationDesigns(shownImageType_, imageSet, level, height))
        layers_.emplace_back(design, shownImageType_, static_cast<int>(layers_.size()));
}

// An index outside 0 to 2 is a caller's mistake and is reported at the caller's own place, which
// the default argument captures. An index in range that this building lacks just gives false.
bool OM_Building::hasLayer(int layer, const std::source_location& where) const {
    if (layer < 0 || layer >= kMostLayers) {
        reportAssert(where);
        return false;
    }
    return layer < std::ssize(layers_);
}

void OM_Building::startAnimationSprite(int layer) {
    if (!hasLayer(layer))
        return;
    AnimationLayer& shown = layers_[layer];
    shown.start();
    // The sprite joins the node on the first start only. Being new there, it still needs the
    // building's position and current opacity.
    if (shown.sprite() && !shown.sprite()->parent()) {
        node_->addChild(shown.sprite(), static_cast<int>(Z::FirstLayer) + layer);
        setSpritesPosition(spritePosition_);
        applyOpacity();
    }
}

void OM_Building::stopAnimationSprite(int layer) {
    if (hasLayer(layer))
        layers_[layer].stop();
}

void OM_Building::animatingBuilding(int layer) {
    if (hasLayer(layer))
        layers_[layer].step();
}

void OM_Building::runAllLayers(bool on) {
    for (int layer = 0; layer < std::ssize(layers_); ++layer)
        on ? startAnimationSprite(layer) : stopAnimationSprite(layer);
}

void OM_Building::resetIronWorksAnimation(bool on) {
    runAllLayers(on);
}

// The saw stands still while the mill is idle, and the idle picture goes while it works.
void OM_Building::resetLumbermillAnimation(bool on) {
    stopAnimationSprite(on ? Resting : Sawing);
    startAnimationSprite(on ? Sawing : Resting);
}

void OM_Building::resetStoneCutterAnimation(bool on) {
    runAllLayers(on);
}

void OM_Building::resetVillageAnimation(bool on) {
    runAllLayers(on);
}

void OM_Building::resetAcademyAnimation(bool on) {
    expect(std::ssize(layers_) <= kMostLayers);
    runAllLayers(on);
}

void OM_Building::resetNewFarmAnimation(bool on) {
    runAllLayers(on);
}

void OM_Building::resetTimeDungeonAnimation(bool on) {
    runAllLayers(on);
}

void OM_Building::resetResearchCenterAnimation(bool on) {
    runAllLayers(on);
}

void OM_Building::resetHospitalAnimation(bool on) {
    runAllLayers(on);
}

void OM_Building::resetMonsterTowerAnimation(bool on) {
    runAllLayers(on);
}

void OM_Building::resetBarrackAnimation(bool on) {
    runAllLayers(on);
}

// Which switch a working building uses, by its picture; a kind without one only remembers the state.
void OM_Building::resetProducingAnimation(bool on) {
    using Reset = void (OM_Building::*)(bool);
    // Matched against the picture shown, not the building's type. Hospital, MonsterTower and
    // Barrack have no entry, so for those pictures only producing_ changes and the layers are left
    // to resetTrainingAnimation.
    static constexpr std::pair<BuildingType, Reset> kResets[] = {
        {BuildingType::IronWorks, &OM_Building::resetIronWorksAnimation},
        {BuildingType::LumberMill, &OM_Building::resetLumbermillAnimation},
        {BuildingType::StoneCutter, &OM_Building::resetStoneCutterAnimation},
        {BuildingType::Village1, &OM_Building::resetVillageAnimation},
        {BuildingType::Village2, &OM_Building::resetVillageAnimation},
        {BuildingType::Village3, &OM_Building::resetVillageAnimation},
        {BuildingType::Academy, &OM_Building::resetAcademyAnimation},
        {BuildingType::Farm, &OM_Building::resetNewFarmAnimation},
        {BuildingType::TimeDungeon, &OM_Building::resetTimeDungeonAnimation},
        {BuildingType::ResearchCenter, &OM_Building::resetResearchCenterAnimation},
    };
    producing_ = on;
    for (const auto& [type, reset] : kResets)
        if (type == shownImageType_)
            return (this->*reset)(on);
}

// The first call after a stop switches the work on, steps it at once and returns true; later calls
// only step and return false. A lumber mill steps just its saw, as its idle layer was stopped.
bool OM_Building::animatingProducing() {
    const bool starts = !producing_;
    if (starts)
        resetProducingAnimation(true);
    if (type_ == BuildingType::LumberMill)
        animatingBuilding(Sawing);
    else
        for (int layer = 0; layer < std::ssize(layers_); ++layer)
            animatingBuilding(layer);
    return starts;
}

void OM_Building::stopProducingAnimation() {
    resetProducingAnimation(false);
}

// The layers of a training building follow its slots instead.
void OM_Building::resetTrainingAnimation(bool on) {
    switch (type_) {
    case BuildingType::Hospital: return resetHospitalAnimation(on);
    case BuildingType::MonsterTower: return resetMonsterTowerAnimation(on);
    case BuildingType::Barrack: return resetBarrackAnimation(on);
    default: return;
    }
}

void OM_Building::startTrainingAnimation() {
    resetTrainingAnimation(true);
}

void OM_Building::stopTrainingAnimation() {
    resetTrainingAnimation(false);
}
