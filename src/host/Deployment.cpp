/*
 * Holds the one shared settings object, made on first use, and builds the store address from it.
 */
#include "host/Deployment.h"

#include "host/HostCalls.h"

Deployment& deployment() {
    static Deployment settings;
    return settings;
}

std::string storePageAddress() {
    return deployment().storeDetailsPage + "?id=" + getPackageNameJNI();
}
