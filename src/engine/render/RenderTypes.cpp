/*
 * Registers the renderer's enums and object types under text names, all from the single function
 * RegisterRenderTypes. The enums go first, each as a list of name and value pairs, and then the
 * classes, each under one name.
 */
#include "engine/render/RenderTypes.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Type.h"

// The strings are separate from the C++ identifiers: renaming an enumerator or class leaves its
// registered name as it was, and the compiler does not notice a misspelt one.
void RegisterRenderTypes() {
    // The enum is given as a template argument because it cannot be deduced from nested braces. A
    // new enumerator has no registered name until a pair is added here.
    RegisterEnum<CameraClear>({{"Sky", CameraClear::Sky},
                               {"SolidColor", CameraClear::SolidColor},
                               {"Depth", CameraClear::Depth},
                               {"Nothing", CameraClear::Nothing}});
    RegisterEnum<LightType>({{"Directional", LightType::Directional}, {"Point", LightType::Point}});
    RegisterEnum<FogMode>({{"Off", FogMode::Off},
                           {"Linear", FogMode::Linear},
                           {"Exponential", FogMode::Exponential},
                           {"ExponentialSquared", FogMode::ExponentialSquared}});
    RegisterEnum<BlendMode>({{"Opaque", BlendMode::Opaque},
                             {"Alpha", BlendMode::Alpha},
                             {"Additive", BlendMode::Additive},
                             {"Premultiplied", BlendMode::Premultiplied},
                             {"Multiply", BlendMode::Multiply}});
    RegisterEnum<CullMode>({{"Back", CullMode::Back}, {"Front", CullMode::Front}, {"Off", CullMode::Off}});
    RegisterEnum<DepthTest>({{"LessEqual", DepthTest::LessEqual}, {"Always", DepthTest::Always}});
    RegisterEnum<PrimitiveType>({{"Cube", PrimitiveType::Cube},
                                 {"Sphere", PrimitiveType::Sphere},
                                 {"Quad", PrimitiveType::Quad},
                                 {"Plane", PrimitiveType::Plane}});

    // The class cannot be deduced from the string, so the pairing of the two rests on each line
    // alone.
    TypeRegistry::Register<Camera>("Camera");
    TypeRegistry::Register<Light>("Light");
    TypeRegistry::Register<RenderSettings>("RenderSettings");
    TypeRegistry::Register<MeshFilter>("MeshFilter");
    TypeRegistry::Register<Renderer>("Renderer");
    TypeRegistry::Register<MeshRenderer>("MeshRenderer");
    TypeRegistry::Register<LineRenderer>("LineRenderer");
    TypeRegistry::Register<Material>("Material");
}
