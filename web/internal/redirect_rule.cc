/*
 * Pure checks on a response status, and on the method, that decide whether a redirect is followed
 * and how it is resent.
 */
#include "web/internal/redirect_rule.h"

namespace modian {

bool IsFollowedRedirect(int status) {
  return status == 301 || status == 302 || status == 303 || status == 307 ||
         status == 308;
}

bool RedirectTurnsIntoGet(int status, std::string_view method) {
  return status == 303 || ((status == 301 || status == 302) && method == "POST");
}

}  // namespace modian
