#pragma once

#include <string>
#include <vector>

// The texts of the tutorials and help cards, read once from "Narrative/mechanismHelp". A missing or unreadable catalog
// has no topics.
namespace dungeon::GuideCatalog {

struct Entry {
    std::string id;
    std::string title;
    // Changing it shows the tutorial again to those who have seen it.
    std::string introRevision;
    std::vector<std::string> main;
    std::vector<std::string> details;
    std::vector<std::string> intro;
    // For each step of the intro, the highlight to point at; by default the step's own number.
    std::vector<int> introTargets;
    // For authors: where the texts came from.
    std::vector<std::string> sources;
    std::vector<std::string> mainIds;
    std::vector<std::string> detailsIds;
    std::vector<std::string> introIds;

    bool HasHelp() const { return !main.empty() || !details.empty(); }
    bool HasIntro() const { return !intro.empty(); }
    int TargetOf(int step) const { return step < std::ssize(introTargets) ? introTargets[step] : step; }

    template <class Visit>
    void Fields(Visit& visit) {
        visit("id", id);
        visit("title", title);
        visit("introRevision", introRevision);
        visit("main", main);
        visit("details", details);
        visit("intro", intro);
        visit("introTargets", introTargets);
        visit("sources", sources);
        visit("mainIds", mainIds);
        visit("detailsIds", detailsIds);
        visit("introIds", introIds);
    }
};

struct SharedCopy {
    std::string step = "{current} / {total}　点击继续";
    std::string skip = "略过本项";
    std::string close = "返回";
    std::string replay = "重新查看引导";
    std::string detailsOpen = "详细信息  ＋";
    std::string detailsClose = "收起详细信息  −";

    template <class Visit>
    void Fields(Visit& visit) {
        visit("step", step);
        visit("skip", skip);
        visit("close", close);
        visit("replay", replay);
        visit("detailsOpen", detailsOpen);
        visit("detailsClose", detailsClose);
    }
};

const std::vector<Entry>& Entries();
const Entry* Find(const std::string& topic);
const SharedCopy& Shared();

} // namespace dungeon::GuideCatalog
