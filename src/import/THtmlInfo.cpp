/*
 * Gives access to a token's attributes by index or by name. Each index accessor returns empty for
 * an index out of range, so a failed name lookup (-1) yields an empty value without a separate
 * check.
 */
#include "import/THtmlInfo.h"

namespace {

char16_t asciiLower(char16_t c) {
    // Adding 32 maps A to Z onto a to z; every other code passes unchanged.
    return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
}

// Attribute names compare ignoring the case of A to Z only, never by Unicode case folding.
template <typename Name> bool equalsAsciiNoCase(QStringView a, Name b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        // b may be a QLatin1String, whose characters are widened to char16_t before they are
        // compared.
        if (asciiLower(a[i].unicode()) != asciiLower(char16_t(b[i].unicode())))
            return false;
    }
    return true;
}

} // namespace

THtmlParameter THtmlInfo::GetParam(int index) const {
    if (index < 0 || index >= m_paramCount)
        return {};
    // Copies all three parts; an index out of range gives three empty strings.
    return {ParamFull(index).toString(), ParamName(index).toString(),
            ParamValueAt(index).toString()};
}

QStringView THtmlInfo::ParamFull(int index) const {
    if (index < 0 || index >= m_paramCount)
        return {};
    return {m_params[index].full, m_params[index].fullLength};
}

QStringView THtmlInfo::ParamName(int index) const {
    if (index < 0 || index >= m_paramCount)
        return {};
    return {m_params[index].full, m_params[index].nameLength};
}

QStringView THtmlInfo::ParamValueAt(int index) const {
    if (index < 0 || index >= m_paramCount)
        return {};
    return {m_params[index].value, m_params[index].valueLength};
}

int THtmlInfo::findParam(QStringView name) const {
    // The first matching attribute wins, so of two attributes with one name the later is never
    // found.
    for (int i = 0; i < m_paramCount; ++i) {
        if (equalsAsciiNoCase(ParamName(i), name))
            return i;
    }
    return -1;
}

int THtmlInfo::findParam(QLatin1String name) const {
    for (int i = 0; i < m_paramCount; ++i) {
        if (equalsAsciiNoCase(ParamName(i), name))
            return i;
    }
    return -1;
}

QStringView THtmlInfo::ParamValue(QStringView name) const {
    return ParamValueAt(findParam(name));
}

QStringView THtmlInfo::ParamValue(QLatin1String name) const {
    return ParamValueAt(findParam(name));
}

bool THtmlInfo::HasParam(QStringView name) const {
    return findParam(name) >= 0;
}

bool THtmlInfo::HasParam(QLatin1String name) const {
    return findParam(name) >= 0;
}
