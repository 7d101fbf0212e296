#include "model/ModelListener.h"

#include "core/GlobalReset.h"

namespace {

ModelListener silentListener;
ModelListener* currentListener = &silentListener;
const GlobalReset reset(currentListener);

} // namespace

ModelListener& modelListener() {
    return *currentListener;
}

void setModelListener(ModelListener* listener) {
    currentListener = listener ? listener : &silentListener;
}
