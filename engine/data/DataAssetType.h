#pragma once
// Data assets in a level's type list: `engine::DataAsset<R>` registers the record R under its
// qualified name and makes it loadable by path (Resources::Load<R>("Data/X/Y") reads Data/X/Y.json),
// so a component field `AssetRef<R>` names its asset file in data.
#include <string>
#include <typeinfo>

#include "engine/data/Schema.h"
#include "engine/data/TypeList.h"

namespace engine {

/// A record listed in a TypeList as a data asset.
template <typename R>
struct DataAsset {};

namespace detail {
template <typename R>
struct RegisterOne<DataAsset<R>> {
    static void Run() { RegisterRecord<R>(DemangledName(typeid(R))); }
};
}  // namespace detail

}  // namespace engine
