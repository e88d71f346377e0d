/*
 * Pins the XML form of the dictionary: which attributes become entries, where reading stops, which
 * documents are refused and what survives a round trip. Read() puts earlier entries into a
 * dictionary, reads a document over them and returns the result, so one call shows whether old
 * content was replaced or kept.
 */
#include "core/localization/XmlSerializableDictionary.h"

#include <gtest/gtest.h>

namespace {

using Core::Utils::XmlSerializableDictionary;
using Entries = std::vector<XmlSerializableDictionary::Entry>;

Entries Read(const std::string& body, const Entries& before = {}) {
    XmlSerializableDictionary dictionary;
    for (const auto& [key, text] : before) dictionary.Add(key, text);
    dictionary.ReadXml(body);
    return dictionary.Entries();
}

TEST(XmlSerializableDictionaryTest, ReadsTheFirstAttributeOfEachNodeUntilOneWithoutAttributes) {
    struct Case {
        const char* name;
        std::string document;
        Entries expected;
    };
    // Each document below is read over this entry. It is missing from the expected lists because a
    // read replaces the old content, even when, as in the comment case, it finds no entry at all.
    const Entries held = {{"Old", "kept"}};
    // A section's own attribute is not taken as an entry, and its end tag does not stop the
    // reading. An entry's end tag does: with B nested inside A, both are read, then the closing
    // Item ends the reading and C is lost.
    const Case cases[] = {
        {"plain entries, in order",
         R"(<?xml version="1.0"?><Dictionary><Item B="2"/><Item A="1"/></Dictionary>)",
         {{"B", "2"}, {"A", "1"}}},
        {"sections only group, also nested",
         R"(<Dictionary><Section name="Menu"><Item A="1"/><Section><Item B="2"/></Section></Section>
            <Item C="3"/></Dictionary>)",
         {{"A", "1"}, {"B", "2"}, {"C", "3"}}},
        {"the first attribute counts, the element's name does not",
         R"(<Dictionary><Entry A="1" B="2"/><x:y p:Key="v"/></Dictionary>)",
         {{"A", "1"}, {"p:Key", "v"}}},
        {"references are resolved",
         R"(<Dictionary><Item A="x &amp; &#x4E2D; &lt;"/></Dictionary>)",
         {{"A", "x & \xE4\xB8\xAD <"}}},
        {"a comment ends the reading", R"(<Dictionary><!-- note --><Item A="1"/></Dictionary>)", {}},
        {"text ends the reading", R"(<Dictionary><Item A="1"/>words<Item B="2"/></Dictionary>)", {{"A", "1"}}},
        {"an element without attributes ends the reading",
         R"(<Dictionary><Item A="1"/><Item/><Item B="2"/></Dictionary>)",
         {{"A", "1"}}},
        {"an entry's end tag ends the reading",
         R"(<Dictionary><Item A="1"><Item B="2"/></Item><Item C="3"/></Dictionary>)",
         {{"A", "1"}, {"B", "2"}}},
    };
    for (const Case& c : cases) EXPECT_EQ(Read(c.document, held), c.expected) << c.name;
    // A root without content reads nothing: the dictionary keeps what it held.
    EXPECT_EQ(Read("<Dictionary/>", held), held);
    // Whitespace between the root's tags counts as no content, so the held entry stays here as
    // well.
    EXPECT_EQ(Read("<Dictionary>\n    </Dictionary>", held), held);
    EXPECT_TRUE(Read("<Dictionary/>").empty());
}

TEST(XmlSerializableDictionaryTest, AFailedReadKeepsWhatTheDictionaryHeld) {
    const char* broken[] = {
        R"(<dictionary><Item A="1"/></dictionary>)",                    // another root
        R"(<Dictionary xmlns="urn:texts"><Item A="1"/></Dictionary>)",  // a qualified root
        R"(<Dictionary><Item A="1"/><Item A="2"/></Dictionary>)",       // a key twice
        R"(<Dictionary><Section><Item A="1"/></Dictionary>)",           // not well-formed
        R"(<Dictionary/><Dictionary/>)",                                // two roots
        R"(text <Dictionary/>)",                                        // text outside the root
        R"(<Dictionary><Item A="1" A="2"/></Dictionary>)",              // an attribute twice
        "",
    };
    for (const char* document : broken) {
        XmlSerializableDictionary dictionary;
        dictionary.Add("Old", "kept");
        EXPECT_THROW(dictionary.ReadXml(document), Xml::XmlError) << document;
        // The repeated key and the missing end tag come up only after A="1" has been read, so this
        // also shows that a half-finished read leaves nothing behind. The extra parentheses keep
        // the macro from splitting the braces at the comma.
        EXPECT_EQ(dictionary.Entries(), (Entries{{"Old", "kept"}})) << document;
    }
}

TEST(XmlSerializableDictionaryTest, WritingAndReadingBackKeepsEveryEntryAndItsOrder) {
    XmlSerializableDictionary written;
    written.Add("Zeta", "last \"quoted\" <b> & done");
    // XML normalises raw line breaks and tabs in an attribute value to spaces, which makes this
    // text a hard case for the round trip.
    written.Add("Menu.Title_1", "two\nlines\tand a tab");
    written.Add("Chinese", "\xE5\xBC\x80\xE5\xA7\x8B");
    // A key already present is refused, and the first text stays, as the last lookup of Zeta
    // shows.
    EXPECT_FALSE(written.Add("Zeta", "again"));
    std::string text = written.WriteXml();
    EXPECT_NE(text.find("<Item Zeta="), std::string::npos) << text;
    XmlSerializableDictionary read;
    read.ReadXml(text);
    EXPECT_EQ(read.Entries(), written.Entries());
    EXPECT_EQ(*read.Find("Zeta"), "last \"quoted\" <b> & done");

    XmlSerializableDictionary bad;
    // Add accepts the key despite its space; only writing refuses it.
    bad.Add("two words", "x");
    EXPECT_THROW(bad.WriteXml(), Xml::XmlError);  // a key must be an attribute name
}

}  // namespace
