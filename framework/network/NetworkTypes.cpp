/*
 * Binds the connectivity enum and components to the string names by which the engine knows them.
 */
#include "framework/network/NetworkTypes.h"

#include "engine/data/EnumNames.h"
#include "engine/data/Schema.h"
#include "framework/network/LoadingForNetwork.h"
#include "framework/network/OfflineChecker.h"

void RegisterNetworkTypes() {
    // OfflineChecker describes two fields of this enum type, networkStatus and previousStatus.
    engine::RegisterEnum<NetworkStatus>({{"NotChecked", NetworkStatus::NotChecked},
                                         {"Available", NetworkStatus::Available},
                                         {"NotAvailable", NetworkStatus::NotAvailable}});
    engine::RegisterComponent<OfflineChecker>("OfflineChecker");
    // The namespace is part of this name, written with dots.
    engine::RegisterComponent<Velmora::Tintwhirl::LoadingForNetwork>("Velmora.Tintwhirl.LoadingForNetwork");
}
