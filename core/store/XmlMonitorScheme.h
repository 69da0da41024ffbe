/*
 * Declares the in-memory model of a monitor scheme as a tree of owned objects. XMLChannel entries
 * belong to an XMLWindow, windows belong to an XMLTask's fixed table of kMaxWindows slots,
 * XMLItemTask entries belong to an XMLProject, and XMLMonitorScheme holds the tasks and projects
 * together with the file path, the last error text and an id counter. Every level owns its
 * children through std::unique_ptr, so a clone() returns an object tree separate from its source.
 * Each owned list keeps an index cursor beside it, which the first/next calls of that list share.
 */
#pragma once
// A monitor scheme: tasks (window layouts whose windows list the channels to
// show) and projects (schedules of task runs), read from and written to one
// XML file. Results: 0 success; -101 no path; -102 not read and parsed, or
// not written; -201 no root "MonitorScheme"; -202 a required attribute is
// missing. Each failure also leaves a text in lastError().

#include <memory>
#include <vector>

// One channel entry of a window; no and presetPos start at -1 and the other fields at 0.
struct XMLChannel {
    virtual ~XMLChannel() = default;
    int id = 0;
    int no = -1;
    int subStream = 0;
    int timeSpan = 0;
    int presetPos = -1;
};

class XMLWindow {
public:
    explicit XMLWindow(int number = 0) : m_number(number) {}
    virtual ~XMLWindow() = default;
    int number() const { return m_number; }
    XMLChannel* addChannel(int id, int no, int subStream, int timeSpan, int presetPos);
    int removeChannel(int id, int no);
    XMLChannel* firstChannel();
    XMLChannel* nextChannel();
    int channelCount() const { return static_cast<int>(m_channels.size()); }
    // advance false: the first channel; true: the one after the last handed
    // out, wrapping to the first. Null without channels.
    XMLChannel* nextChannelInTurn(bool advance);
    std::unique_ptr<XMLWindow> clone() const;

private:
    int m_number;
    std::vector<std::unique_ptr<XMLChannel>> m_channels;
    size_t m_cursor = 0;
    // Starts at -1, below every index, separate from m_cursor, so a turn-based walk and a
    // first/next walk do not disturb each other.
    long m_turn = -1;
};

class XMLTask {
public:
    // Size of the m_windows table, and so the most windows one task can hold.
    static constexpr int kMaxWindows = 64;
    virtual ~XMLTask() = default;
    // Fixed 64-byte buffer that includes the terminating zero.
    char name[64] = {0};
    int id = 0;
    int windowCount() const { return m_count; }
    XMLWindow* getWindow(int number) const;
    int createWindows(int count);
    int setWindowCount(int count);
    int setWindow(std::unique_ptr<XMLWindow> w);
    int copyFrom(const XMLTask* other);
    std::unique_ptr<XMLTask> clone() const;

private:
    int m_count = 0;
    // Fixed table indexed by slot; windowCount() reports m_count, not the number of filled slots.
    std::unique_ptr<XMLWindow> m_windows[kMaxWindows];
};

struct XMLItemTask {
    virtual ~XMLItemTask() = default;
    int taskId = 0;
    // Unsigned 32-bit times, matching xmlutil::uintAttr.
    unsigned beginTime = 0;
    unsigned endTime = 0;
};

class XMLProject {
public:
    virtual ~XMLProject() = default;
    char name[64] = {0};
    XMLItemTask* addItemTask(int taskId, unsigned beginTime, unsigned endTime);
    // An item is looked up by the pair of task id and begin time, so one task may appear at
    // several begin times.
    bool hasItemTask(int taskId, unsigned beginTime) const;
    XMLItemTask* findItemTask(int taskId, unsigned beginTime) const;
    int removeItemTask(int taskId, unsigned beginTime);
    // Removes by task id alone, whatever the begin time.
    int removeItemTasksOf(int taskId);
    XMLItemTask* firstItemTask();
    XMLItemTask* nextItemTask();
    int itemTaskCount() const { return static_cast<int>(m_items.size()); }
    int copyFrom(const XMLProject* other);
    std::unique_ptr<XMLProject> clone() const;

private:
    std::vector<std::unique_ptr<XMLItemTask>> m_items;
    size_t m_cursor = 0;
};

class XMLMonitorScheme {
public:
    virtual ~XMLMonitorScheme() = default;
    int load(const char* path);
    int save();
    const char* lastError() const { return m_error; }
    int idCreator() const { return m_idCreator; }

    XMLTask* addTask(const char* name, int windowCount);
    int addTaskEntry(std::unique_ptr<XMLTask> task);
    bool hasTask(const char* name) const { return findTask(name) != nullptr; }
    XMLTask* findTask(const char* name) const;
    XMLTask* findTaskById(int id) const;
    int removeTask(const char* name);
    int removeTaskById(int id);
    XMLTask* firstTask();
    XMLTask* nextTask();
    int taskCount() const { return static_cast<int>(m_tasks.size()); }

    XMLProject* addProject(const char* name);
    int addProjectEntry(std::unique_ptr<XMLProject> project);
    bool hasProject(const char* name) const { return findProject(name) != nullptr; }
    XMLProject* findProject(const char* name) const;
    int removeProject(const char* name);
    XMLProject* firstProject();
    XMLProject* nextProject();
    int projectCount() const { return static_cast<int>(m_projects.size()); }

private:
    // Takes a result code, a text and an optional attribute name, and returns an int.
    int fail(int code, const char* text, const char* attr = nullptr);
    void removeTaskAt(size_t i);

    // Path kept for save(), which takes no argument; 256 bytes including the terminator.
    char m_path[256] = {0};
    std::vector<std::unique_ptr<XMLProject>> m_projects;
    size_t m_projectCursor = 0;
    std::vector<std::unique_ptr<XMLTask>> m_tasks;
    size_t m_taskCursor = 0;
    int m_idCreator = 0;
    // lastError() hands out a pointer into this buffer, so the text is valid only as long as the
    // scheme object exists.
    char m_error[1024] = {0};
};
