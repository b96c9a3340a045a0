#pragma once

#include "import/ImportText.h"
#include "import/THtmlInfo.h"

// The attribute tests of the importers' marker searches. Values compare with exact case unless
// a test says otherwise; a tag without attributes never passes.
namespace TagTests {

// At least one attribute, and the "id" attribute's value equals value.
inline bool IdEquals(const THtmlInfo& tag, QLatin1String value) {
    return tag.ParamCount() > 0 && tag.ParamValue(QLatin1String("id")) == value;
}
// At least one attribute, and the first attribute's value (whatever its name) equals value.
inline bool FirstValueEquals(const THtmlInfo& tag, QLatin1String value) {
    return tag.ParamCount() > 0 && tag.ParamValueAt(0) == value;
}
inline bool FirstValueContains(const THtmlInfo& tag, QLatin1String value) {
    return tag.ParamCount() > 0 && tag.ParamValueAt(0).contains(value);
}
// The "class" attribute's value equals value.
inline bool ClassEquals(const THtmlInfo& tag, QLatin1String value) {
    return tag.ParamCount() > 0 && tag.ParamValue(QLatin1String("class")) == value;
}
// The "class" attribute's value, lower-cased, contains value (given in lower case).
inline bool ClassContainsLower(const THtmlInfo& tag, QLatin1String value) {
    return ImportText::ContainsIgnoringAsciiCase(tag.ParamValue(QLatin1String("class")), value);
}

} // namespace TagTests
