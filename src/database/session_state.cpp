#include "database/session_state.h"

namespace plyx {

namespace detail {
SessionState g_session;
}  // namespace detail

void ResetSession() { detail::g_session = SessionState{}; }

}  // namespace plyx
