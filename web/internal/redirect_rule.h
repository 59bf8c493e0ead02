// Which responses the request object follows as redirects, and what the
// request after one of them carries.
#pragma once

#include <string_view>

namespace modian {

// True for 301, 302, 303, 307 and 308; any other status is the answer.
[[nodiscard]] bool IsFollowedRedirect(int status);

// True when the request after a `status` redirect is a GET without a body:
// after 303 whatever the method, after 301 and 302 only for a POST. Otherwise
// the method and the body go to the new address as they were.
[[nodiscard]] bool RedirectTurnsIntoGet(int status, std::string_view method);

}  // namespace modian
