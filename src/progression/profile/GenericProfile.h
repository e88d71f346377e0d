#pragma once
// A reusable saved-profile singleton and its record: a holder that loads its record from the preference store,
// lets the record migrate itself, and writes it back at its save points.

#include "core/SingletonSceneObject.h"
#include "engine/system/Json.h"
#include "engine/system/Log.h"
#include "engine/system/Preferences.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Core::Utils::Game {

/// The base of a saved record: a stored version, and hooks run when the holder takes it.
class ProfileData {
public:
    static void Describe(Type<ProfileData>& type);
    virtual ~ProfileData() = default;

    /// Runs when the holder takes the record; true tells the holder to save it.
    virtual bool Init() { return CheckVersions(); }
    virtual void DeInit() {}
    virtual void RandomizeCryptoKeys() {}
    /// True when the stored version is below the current one; changes nothing.
    virtual bool CheckVersions() { return m_version < Version(); }
    virtual int Version() const { return 1; }
    int CurVersion() const { return m_version; }

protected:
    int m_version = 1;
};

/// T is the concrete holder, TData its record (a described ProfileData). The stored record is read before anything
/// is written, so a record that wants saving never replaces one that was never read.
template <typename T, typename TData>
class Profile : public SingletonSceneObject<T> {
public:
    TData& Data() { return *m_data; }

    /// Replaces the record by the stored one; false, leaving the record, when nothing is stored.
    bool Load() {
        std::string text = Preferences::Get().GetString(MainSaveKey());
        if (text.empty()) return false;
        auto loaded = std::make_unique<TData>();
        try {
            Json::Read(*loaded, text);
        } catch (const JsonError& e) {
            // The record stays as it is, and so does the stored text until the next save.
            Log::Error("The saved record \"{}\" could not be read ({}); it is left as it was", MainSaveKey(), e.what());
            return false;
        }
        if (m_data) m_data->DeInit();
        m_data = std::move(loaded);
        InitData();
        return true;
    }
    void Save() {
        Preferences& store = Preferences::Get();
        store.SetString(MainSaveKey(), Json::Write(*m_data));
        store.Save();
    }
    /// Deletes every key of the store and starts a fresh record.
    void Clear() {
        Preferences::Get().DeleteAll();
        m_data = std::make_unique<TData>();
        Preferences::Get().Save();
    }
    void OnFocus(bool focused) override {
        if (!focused) Save();
    }

    virtual std::string MainSaveKey() const { return "ProfileData"; }
    static std::string GetPathToAsset() { return std::string(SingletonSceneObject<T>::PathToTemplates) + "Profile"; }
    /// "null" for no record, else a number that tells records apart.
    virtual std::string GetObjString(const ProfileData* record) const {
        return record ? std::to_string(std::hash<const void*>()(record)) : "null";
    }
    void Log(const std::string& message) const {
        ::Log::Info("{}({}). {}", this->Name(), std::hash<const void*>()(this), message);
    }

protected:
    void Init() override {
        SingletonSceneObject<T>::Init();
        m_data = std::make_unique<TData>();
        if (!Load()) InitData();
    }
    void DeInit() override {
        Save();
        SingletonSceneObject<T>::DeInit();
    }
    void InitData() {
        if (m_data->Init()) Save();
    }

private:
    std::unique_ptr<TData> m_data;
};

}  // namespace Core::Utils::Game
