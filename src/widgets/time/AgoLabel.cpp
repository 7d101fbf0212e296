#include "widgets/time/AgoLabel.h"

#include "engine/Actions.h"
#include "widgets/text/ExLabelTTF.h"

namespace {

constexpr float kTickSeconds = 1;

} // namespace

void AgoLabel::keepTelling(ExLabelTTF* label, std::function<std::string()> text) {
    if (!label || !text)
        return;
    // The label runs the action, so the action goes with it.
    label->runAction(repeatForever(sequence(delay(kTickSeconds), call([label, text = std::move(text)] {
                                                if (std::string now = text(); now != label->text())
                                                    label->setText(now);
                                            }))));
}
