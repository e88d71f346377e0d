#pragma once
// Writing content back: data trees as YAML text, and objects in the form the loader reads.

#include "engine/assets/Data.h"

#include <string>

class Object;
class SceneObject;

/// The data as YAML in block style, with short lists and maps of scalars on one line.
std::string EmitYaml(const Data& data);

/// A template's tree in the loader's form (name, tag, layer, active, pose, components, children). References to
/// objects of the tree are written as paths from the root ("/Child/Grandchild"), to assets as resource paths.
Data WriteTemplate(SceneObject& root);

/// A configuration asset's fields, with its `type:`.
Data WriteAsset(Object& asset);
