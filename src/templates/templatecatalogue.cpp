/*
 * Holds the fixed table of page and frame set templates and the lookups on it. The table is built
 * once, at the first call of TemplateCatalogue(), and callers share that one list by reference.
 * findTemplate() walks it and hands out pointers into it, so the list has to stay unchanged once
 * built. categoryKey() turns an entry's category into the text that icons are filed under.
 */
#include "templatecatalogue.h"

namespace {

TemplateEntry normal(const char *name, const char *resource)
{
    return { QString::fromLatin1(name), TemplateCategory::Normal, QString::fromLatin1(resource) };
}

TemplateEntry frames(const char *name, const char *resource)
{
    return { QString::fromLatin1(name), TemplateCategory::Frames, QString::fromLatin1(resource) };
}

} // namespace

const QList<TemplateEntry> &TemplateCatalogue()
{
    // TemplateList adds its items in this order and selects row 0, so the first entry, "Normal
    // Page", is the one preselected there. A new entry needs a name of its own, since
    // findTemplate() stops at the first match.
    static const QList<TemplateEntry> catalogue {
        normal("Normal Page", "normal-page"),
        normal("Bibliography", "bibliography"),
        normal("Centered Body", "centered-body"),
        normal("Confirmation Form", "confirmation-form"),
        normal("Feedback Form", "feedback-form"),
        normal("Frequently Asked Questions", "frequently-asked-questions"),
        normal("Guest Book", "guest-book"),
        normal("Narrow, Left-aligned Body", "narrow-left-aligned-body"),
        normal("Narrow, Right-aligned Body", "narrow-right-aligned-body"),
        normal("One-column Body with Contents and Sidebar", "one-column-body-with-contents-and-sidebar"),
        normal("One-column Body with Contents on Left", "one-column-body-with-contents-on-left"),
        normal("One-column Body with Contents on Right", "one-column-body-with-contents-on-right"),
        normal("One-column Body with Staggered Sidebar", "one-column-body-with-staggered-sidebar"),
        normal("One-column Body with Two Sidebars", "one-column-body-with-two-sidebars"),
        normal("One-column Body with Two-column Sidebar", "one-column-body-with-two-column-sidebar"),
        normal("Search Page", "search-page"),
        normal("Table of Contents", "table-of-contents"),
        normal("Three-column Body", "three-column-body"),
        normal("Two-column Body", "two-column-body"),
        normal("Two-column Body with Contents on Left", "two-column-body-with-contents-on-left"),
        normal("Two-column Body with Two Sidebars", "two-column-body-with-two-sidebars"),
        normal("Two-column Staggered Body", "two-column-staggered-body"),
        normal("Two-column Staggered Body with Contents and Sidebar",
            "two-column-staggered-body-with-contents-and-sidebar"),
        normal("User Registration", "user-registration"),
        normal("Wide Body With Headings", "wide-body-with-headings"),
        frames("Banner and Contents", "banner-and-contents"),
        frames("Contents", "contents"),
        frames("Footer", "footer"),
        frames("Footnotes", "footnotes"),
        frames("Header", "header"),
        frames("Header, Footer and Contents", "header-footer-and-contents"),
        frames("Horizontal Split", "horizontal-split"),
        frames("Nested Hierarchy", "nested-hierarchy"),
        frames("Top-Down Hierarchy", "top-down-hierarchy"),
        frames("Vertical Split", "vertical-split"),
    };
    return catalogue;
}

// Returns a pointer into the shared list, which the caller must not delete, or nullptr when no
// name matches.
const TemplateEntry *findTemplate(const QString &name)
{
    // The loop variable has to be a reference: the address of a copy would dangle after the
    // return.
    for (const TemplateEntry &entry : TemplateCatalogue()) {
        // The case counts and the whole name must match: "contents" finds nothing, and "Contents"
        // finds the frame set, not "Table of Contents".
        if (entry.name == name)
            return &entry;
    }
    return nullptr;
}

QString categoryKey(TemplateCategory category)
{
    // A category other than Frames gets "Normal", so a third one would share that key until it has
    // a branch here.
    return category == TemplateCategory::Frames ? QStringLiteral("Frames") : QStringLiteral("Normal");
}
