/*
 * Takes ad requests from the screens, passes them to the adapters it owns and plays their answers
 * back from one program-wide queue. Init builds the receiver objects, then creates and starts the
 * adapters; a request goes through ShowAd to a target, which is remembered so that a later cancel
 * reaches the same one. Answers enter through Enqueue and run when OnUpdate drains the queue.
 * DeInit ends the adapters first, then drops the queued answers, then leaves the singleton.
 */
#include "ads/AdsHelper.h"

#include "ads/AdsImplementationBase.h"
#include "ads/PexomaAds.h"
#include "ads/TrelvoAds.h"
#include "engine/scene/World.h"
#include "progression/profile/Profile.h"
#include "progression/profile/ProfileData.h"

namespace {

/// One queue for the whole program; the lock is re-entrant so that an action may queue more.
struct ExecutionQueue {
    std::recursive_mutex lock;
    std::deque<std::function<void()>> actions;
};

// A function-local static is built on first use, so the static Enqueue works before a manager
// exists.
ExecutionQueue& Queue() {
    static ExecutionQueue queue;
    return queue;
}

template <typename E>
std::string NameOf(E value) {
    // A value without a registered name comes back as its number: a placement of 42 with no entry
    // becomes the text 42.
    for (const auto& [name, number] : EnumNames<E>::values)
        if (number == static_cast<int64_t>(value)) return name;
    return std::to_string(static_cast<int64_t>(value));
}

}  // namespace

void AdsHelper::Describe(Type<AdsHelper>& type) {
    type.Base<Component>().Field("m_sdkObjects", &AdsHelper::m_sdkObjects);
}

void AdsHelper::CreateSdkObjects() {
    for (const Ref<SceneObject>& templ : m_sdkObjects) {
        if (!templ) continue;
        // The plugins address their receivers by name among the root objects, whatever the scene.
        if (World::Get().FindObject(templ->Name())) continue;
        SceneObject* object = SceneObject::Instantiate(*templ);
        if (object && object->Alive()) object->MarkPersistent();
    }
}

AdsHelper::AdsHelper() = default;
AdsHelper::~AdsHelper() {
    // A world torn down without its quit hooks: the adapters still leave the SDKs' class-level events.
    for (const auto& implementation : m_adsImplementations) implementation->DeInit();
}

void AdsHelper::StampInterstitialTime() {
    if (Profile* profile = Profile::TryInstance()) profile->LastIntersentialShowTimeTicks = ProfileData::NowTicks();
}

void AdsHelper::Init() {
    SingletonSceneObject::Init();
    DefaultMode = Mode::ShowNotLoaded;
    Attach();
    CreateSdkObjects();
    // The order counts: ShowAd without a target takes the front element, so whatever is pushed
    // first serves those requests.
    m_adsImplementations.push_back(std::make_unique<PexomaAds>());
    m_adsImplementations.push_back(std::make_unique<TrelvoAds>());
    for (const auto& implementation : m_adsImplementations) {
        implementation->Init();
        implementation->InitAd();
    }
}

void AdsHelper::DeInit() {
    for (const auto& implementation : m_adsImplementations) implementation->DeInit();
    m_adsImplementations.clear();
    // The pointer does not own its adapter, which clear has just destroyed; left set, a later
    // CancelLoadingForShow would reach freed memory.
    m_lastUsedAd = nullptr;
    // Results still queued belong to requests of this manager's life.
    {
        std::lock_guard guard(Queue().lock);
        Queue().actions.clear();
    }
    Detach();
    SingletonSceneObject::DeInit();
}

void AdsHelper::ShowAd(Callback callback, Placement placement, AdType adType, Mode mode) {
    ShowAd(m_adsImplementations.empty() ? nullptr : m_adsImplementations.front().get(), std::move(callback), placement,
           adType, mode);
}

void AdsHelper::ShowAd(AdsImplementationBase* target, Callback callback, Placement placement, AdType adType,
                       Mode mode) {
    if (!target) {
        // No such implementation: the requester must not wait for an answer that never comes.
        ::Log::Error("an ad of type {} was asked of an implementation that is not registered", ToString(adType));
        // The answer is queued, not called here, so the requester hears it after its own ShowAd
        // call has returned.
        if (callback) Enqueue([callback] { callback(Result::Fail); });
        return;
    }
    m_lastUsedAd = target;
    if (mode == Mode::Default) mode = DefaultMode;
    target->ShowAd(std::move(callback), ToString(placement), adType, mode);
}

void AdsHelper::CancelLoadingForShow() {
    if (m_lastUsedAd) m_lastUsedAd->CancelLoadingForShow();
}

void AdsHelper::Enqueue(std::function<void()> action) {
    std::lock_guard guard(Queue().lock);
    Queue().actions.push_back(std::move(action));
}

void AdsHelper::DrainQueue() {
    std::lock_guard guard(Queue().lock);
    while (!Queue().actions.empty()) {
        // The action leaves the deque before it runs, so one that queues more, or drains again,
        // finds the deque consistent. What it adds runs in this same loop, and other threads wait
        // in Enqueue until the loop ends.
        std::function<void()> action = std::move(Queue().actions.front());
        Queue().actions.pop_front();
        if (action) action();
    }
}

void AdsHelper::OnUpdate() {
    DrainQueue();
}

std::string AdsHelper::ToString(Placement placement) {
    return NameOf(placement);
}

std::string AdsHelper::ToString(AdType adType) {
    return NameOf(adType);
}

std::string AdsHelper::ToString(Result result) {
    return NameOf(result);
}
