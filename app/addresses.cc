/*
 * Builds the addresses the lookup panels load: three web addresses join a scheme, a host from the
 * hosts module and a path with the character percent-encoded into it, and two fixed addresses name
 * the program's own pages.
 */
#include "app/addresses.h"

#include "app/hosts.h"
#include "text/percent.h"

namespace modian {

AnsiText DictionaryAddress(std::string_view character) {
  // Unlike the other two web addresses, this one is encoded without the viaUtf8 option.
  return "https://" + DictionarySearchHost() + "/ZdSearch.asp?Query=" +
         UrlEncode(character) +
         "&Submit=%D7%D6%B5%E4%B2%E9%D1%AF&Search=SWord";
}

AnsiText AnimationAddress(std::string_view character) {
  return "https://" + DictionaryFileHost() + "/Files/WordSwf/" +
         UrlEncode(character, {.viaUtf8 = true}) + ".swf";
}

AnsiText StrokeQueryAddress(std::string_view character) {
  return "http://" + StrokeOrderHost() + "/mandarin.php?q=" +
         UrlEncode(character, {.viaUtf8 = true});
}

AnsiText FinderPageAddress() { return "modian://pages/finder.html"; }

AnsiText StudyPageAddress() { return "modian://pages/study.html"; }

}  // namespace modian
