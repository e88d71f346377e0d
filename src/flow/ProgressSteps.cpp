/*
 * Owns a coroutine frame and steps it: MoveNext resumes the body up to its next co_yield, and the
 * frame is destroyed with its holder or when another is moved in.
 */
#include "flow/ProgressSteps.h"

#include "engine/system/Log.h"

void ProgressSteps::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Exception(e, "loading step");
    }
}

ProgressSteps& ProgressSteps::operator=(ProgressSteps&& other) noexcept {
    if (this != &other) {
        if (m_handle) m_handle.destroy();
        m_handle = other.m_handle;
        other.m_handle = {};
    }
    return *this;
}

ProgressSteps::~ProgressSteps() {
    if (m_handle) m_handle.destroy();
}

bool ProgressSteps::MoveNext() {
    if (!m_handle || m_handle.done()) return false;
    // The resume after the last co_yield runs the body to its end and returns false.
    m_handle.resume();
    return !m_handle.done();
}
