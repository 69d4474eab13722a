// The help pages as staged in <data>/help: every topic the program opens has
// its page, and every link of every page leads to a page or an anchor that
// exists. The topics are the numbered ones that the windows and dialogs of
// the program open (some of those windows are still to be built), together
// with every topic written in the program's code.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kHelp = fs::path(CALYX_DATA_DIR) / "help";
// The repository: this folder is app/data.
const fs::path kSources = fs::path(CALYX_SOURCE_DIR).parent_path().parent_path();

// The topics that the windows and dialogs open with F1, the Help command and
// the results windows, the built ones and those to come.
const std::set<std::string> kWindowTopics = {
    "::/1.htm",       "::/4.htm",       "::/5.htm",       "::/5.1.htm",     "::/5.2.htm",     "::/5.2.1.htm",
    "::/5.2.2.htm",   "::/5.2.3.htm",   "::/5.2.4.htm",   "::/5.2.4.1.htm", "::/5.2.5.htm",   "::/5.2.5.1.htm",
    "::/5.2.6.htm",   "::/5.3.htm",     "::/5.3.1.htm",   "::/5.3.2.htm",   "::/5.3.3.htm",   "::/5.3.4.htm",
    "::/5.4.htm",     "::/5.4.1.2.htm", "::/5.4.1.3.htm", "::/5.4.1.4.htm", "::/5.4.1.5.htm", "::/5.5.1.htm",
    "::/5.5.2.htm",   "::/5.7.htm",     "::/6.htm",       "::/6.1.htm",     "::/6.2.1.htm",   "::/6.2.2.htm",
    "::/7.htm",       "::/8.htm",
};

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every quoted "::/<page>.htm" of the program's sources; tests are left out,
// they open made-up topics on purpose.
std::map<std::string, fs::path> topicsInCode() {
    std::map<std::string, fs::path> topics;
    const std::regex topic(R"re("(::/[^"]*\.htm)")re");
    for (const char* folder : {"app", "desktop", "forms", "appcore", "cycle", "results", "framework", "fluids",
                               "studies", "components", "dialogs"}) {
        if (!fs::exists(kSources / folder))
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(kSources / folder)) {
            const fs::path& path = entry.path();
            const std::string name = path.filename().string();
            const std::string extension = path.extension().string();
            if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h") ||
                name.find("_test") != std::string::npos || path.string().find("/testing/") != std::string::npos)
                continue;
            const std::string text = readFile(path);
            for (auto match = std::sregex_iterator(text.begin(), text.end(), topic); match != std::sregex_iterator();
                 ++match)
                topics.emplace((*match)[1].str(), path);
        }
    }
    return topics;
}

std::vector<fs::path> stagedPages() {
    std::vector<fs::path> pages;
    for (const auto& entry : fs::directory_iterator(kHelp))
        if (entry.path().extension() == ".htm")
            pages.push_back(entry.path());
    std::sort(pages.begin(), pages.end());
    return pages;
}

// The values of one attribute in the page's tags.
std::vector<std::string> attributeValues(const std::string& page, const std::string& attribute) {
    std::vector<std::string> values;
    const std::regex pattern("<[^>]*\\s" + attribute + "\\s*=\\s*\"([^\"]*)\"", std::regex::icase);
    for (auto match = std::sregex_iterator(page.begin(), page.end(), pattern); match != std::sregex_iterator();
         ++match)
        values.push_back((*match)[1].str());
    return values;
}

std::set<std::string> anchorsOf(const std::string& page) {
    std::set<std::string> anchors;
    for (const char* attribute : {"id", "name"})
        for (const std::string& anchor : attributeValues(page, attribute))
            anchors.insert(anchor);
    return anchors;
}

TEST(HelpPagesTest, EveryTopicOfTheProgramHasItsPage) {
    const std::map<std::string, fs::path> inCode = topicsInCode();
    // The scan itself works: the Help command's topic and a dialog's are found.
    ASSERT_TRUE(inCode.contains("::/4.htm"));
    ASSERT_TRUE(inCode.contains("::/6.1.htm"));

    std::map<std::string, std::string> topics;
    for (const std::string& topic : kWindowTopics)
        topics.emplace(topic, "a window's topic");
    for (const auto& [topic, path] : inCode)
        topics.emplace(topic, fs::relative(path, kSources).string());
    for (const auto& [topic, where] : topics) {
        SCOPED_TRACE(topic + " (" + where + ")");
        ASSERT_TRUE(topic.starts_with("::/"));
        const fs::path page = kHelp / topic.substr(3);
        EXPECT_TRUE(fs::is_regular_file(page)) << page;
    }
}

TEST(HelpPagesTest, EveryLinkLeadsToAPageOrAnAnchorThatExists) {
    const std::vector<fs::path> pages = stagedPages();
    ASSERT_GE(pages.size(), kWindowTopics.size());
    std::map<std::string, std::set<std::string>> anchors;
    for (const fs::path& page : pages)
        anchors[page.filename().string()] = anchorsOf(readFile(page));

    int links = 0;
    for (const fs::path& page : pages) {
        const std::string name = page.filename().string();
        for (const std::string& href : attributeValues(readFile(page), "href")) {
            SCOPED_TRACE(name + " -> " + href);
            ++links;
            // Pages link within the help folder only: no scheme, no folder.
            ASSERT_EQ(href.find(':'), std::string::npos);
            ASSERT_EQ(href.find('/'), std::string::npos);
            const std::size_t hash = href.find('#');
            const std::string target = hash == std::string::npos ? href : href.substr(0, hash);
            const std::string file = target.empty() ? name : target;
            ASSERT_TRUE(fs::is_regular_file(kHelp / file));
            if (hash != std::string::npos) {
                ASSERT_TRUE(anchors.contains(file));
                EXPECT_TRUE(anchors[file].contains(href.substr(hash + 1)));
            }
        }
    }
    EXPECT_GT(links, 0);
}

// Each page has a title, takes the one stylesheet, leads back to the contents,
// and can be reached from the contents by following links.
TEST(HelpPagesTest, EveryPageIsTitledStyledAndTiedToTheContents) {
    const std::vector<fs::path> pages = stagedPages();
    std::map<std::string, std::set<std::string>> linksOf;
    for (const fs::path& page : pages) {
        const std::string name = page.filename().string();
        SCOPED_TRACE(name);
        const std::string text = readFile(page);
        EXPECT_TRUE(std::regex_search(text, std::regex("<title>[^<]+</title>")));
        const std::vector<std::string> hrefs = attributeValues(text, "href");
        EXPECT_NE(std::find(hrefs.begin(), hrefs.end(), "help.css"), hrefs.end());
        if (name != "4.htm") {
            EXPECT_NE(std::find(hrefs.begin(), hrefs.end(), "4.htm"), hrefs.end());
        }
        for (const std::string& href : hrefs)
            linksOf[name].insert(href.substr(0, href.find('#')));
    }
    std::set<std::string> reached = {"4.htm"};
    std::vector<std::string> toVisit = {"4.htm"};
    while (!toVisit.empty()) {
        const std::string page = toVisit.back();
        toVisit.pop_back();
        for (const std::string& target : linksOf[page])
            if (target.ends_with(".htm") && reached.insert(target).second)
                toVisit.push_back(target);
    }
    for (const fs::path& page : pages)
        EXPECT_TRUE(reached.contains(page.filename().string())) << page.filename() << " is not reached from 4.htm";
}

// The contents list every page itself, not only through another page.
TEST(HelpPagesTest, TheContentsLinkEveryPage) {
    std::set<std::string> listed;
    for (const std::string& href : attributeValues(readFile(kHelp / "4.htm"), "href"))
        listed.insert(href.substr(0, href.find('#')));
    for (const fs::path& page : stagedPages()) {
        const std::string name = page.filename().string();
        if (name != "4.htm") {
            EXPECT_TRUE(listed.contains(name)) << name << " is not listed in 4.htm";
        }
    }
}

}  // namespace
