#pragma once
// The scene-object singleton base: a manager that lives on its own object, made from its template on first use and
// kept across scene loads, with Init and DeInit run exactly once for the registered instance.

#include "engine/assets/ConfigAsset.h"
#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/system/Log.h"

#include <stdexcept>
#include <string>

/// T derives from SingletonSceneObject<T> and is registered under its full dotted name ("Effects.EffectManager").
template <typename T>
class SingletonSceneObject : public Component {
public:
    static constexpr const char* PathToTemplates = "Prefabs/Scripts/";

    /// The registered instance, made from the template when there is none.
    static T& Instance() {
        if (!s_instance) InitInstance();
        return *s_instance;
    }
    /// The registered instance or none; never makes one (for teardown code).
    static T* TryInstance() { return s_instance.Get(); }

    /// Makes the instance from its template when none is registered; a missing template is an error.
    static void InitInstance() {
        if (s_instance) return;
        std::string path = GetPathToAsset();
        SceneObject* templ = Resources::Load<SceneObject>(path);
        if (!templ) throw std::runtime_error("the singleton template " + path + " is missing");
        SceneObject* object = SceneObject::Instantiate(*templ);
        // The creation hook ran inside Instantiate and registered the instance (or destroyed a duplicate).
        if (object->Alive()) object->SetName(TypeOf<T>().shortName);
    }

    /// DeInit once, then the object is destroyed at once; its destroy hook does not run DeInit again.
    static void FreeInstance() {
        T* instance = s_instance.Get();
        if (!instance) return;
        SceneObject& object = instance->Owner();
        static_cast<SingletonSceneObject&>(*instance).DeInit();
        s_deiniting = true;
        SceneObject::DestroyNow(&object);
        s_deiniting = false;
    }

    /// "Prefabs/Scripts/" and T's full type name with every "." replaced by "/".
    static std::string GetPathToAsset() {
        std::string name = TypeOf<T>().name;
        for (char& c : name)
            if (c == '.') c = '/';
        return PathToTemplates + name;
    }

    /// The template's own T, for reading data set on it without making an instance; none when it is missing.
    static T* GetComponentOnly() { return Resources::Load<T>(GetPathToAsset()); }

    static void Log(const std::string& text) { ::Log::Info("{}", text); }

    void OnCreate() final {
        if (s_instance) {
            // A duplicate: the registered instance and everything it holds stay untouched.
            SceneObject::DestroyNow(&Owner());
            return;
        }
        if (Owner().Parent()) Owner().SetParent(nullptr);
        Owner().MarkPersistent();
        Init();
    }

    void OnDestroy() final {
        if (s_deiniting) return;
        if (s_instance.Get() == this) DeInit();
    }

protected:
    /// Overrides call the base first: it registers this object.
    virtual void Init() { s_instance = static_cast<T*>(this); }
    /// Overrides do their teardown, then call the base last.
    virtual void DeInit() {
        if (s_instance.Get() == this) s_instance = nullptr;
        s_deiniting = false;
    }

private:
    static inline Ref<T> s_instance;
    static inline bool s_deiniting = false;
};

/// A configuration asset loaded by resource path on first use; none when missing, without an error.
template <typename T>
class SingletonConfigAsset : public ConfigAsset {
public:
    static constexpr const char* PathToConfigs = "Configs/Scripts/";

    static T* Instance() {
        if (!s_instance) LoadOrCreate();
        return s_instance.Get();
    }
    /// Loads the asset when none is loaded; nothing is created when it is missing.
    static void LoadOrCreate() {
        if (s_instance) return;
        std::string name = TypeOf<T>().name;
        for (char& c : name)
            if (c == '.') c = '/';
        Object* asset = Resources::LoadObject(
            PathToConfigs + name, [](Object* o) { return dynamic_cast<T*>(o) != nullptr; }, typeid(T).name(), true);
        s_instance = dynamic_cast<T*>(asset);
    }
    static void Log(const std::string& text, const Object* context) { ::Log::Write(LogType::Info, text, context); }

private:
    static inline Ref<T> s_instance;
};

/// A small scene singleton for debug overlays: its object is active exactly when the template enables it.
template <typename T>
class DebugMenu : public SingletonSceneObject<T> {
public:
    static void Describe(Type<DebugMenu>& type) {
        type.template Base<Component>().Field("m_enabled", &DebugMenu::m_enabled);
    }

    bool m_enabled = false;

protected:
    void Init() override {
        SingletonSceneObject<T>::Init();
        this->Owner().SetActive(m_enabled);
    }
    void DeInit() override { SingletonSceneObject<T>::DeInit(); }
};
