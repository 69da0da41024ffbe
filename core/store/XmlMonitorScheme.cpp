/*
 * Keeps a monitor scheme in memory and in an XML file. It holds tasks, each with up to kMaxWindows
 * numbered windows holding channel lists, and projects, each listing item tasks that name a task
 * by id with a begin and end time. Task ids come from the counter m_idCreator: load raises it to
 * at least every id read, and save keeps it even with no task left. Removing a task also removes
 * its items from every project. The path of load is remembered for save, and each failing load or
 * save leaves a text in m_error through fail().
 */
#include "XmlMonitorScheme.h"

#include "TextField.h"
#include "XmlUtil.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>

using xmlutil::firstOf;
using xmlutil::intAttr;
using xmlutil::nextOf;

namespace {
// Task and project names are 64-byte fields. setField cuts a longer name to 63 bytes on a UTF-8
// boundary, and a null name leaves the field empty.
void setName(char (&field)[64], const char* name) { setField(field, name); }
} // namespace

// ------------------------------------------------------------------ window

XMLChannel* XMLWindow::addChannel(int id, int no, int subStream, int timeSpan, int presetPos)
{
    // Channels are not checked for repeats; the walks and removeChannel work in list order.
    auto c = std::make_unique<XMLChannel>();
    c->id = id;
    c->no = no;
    c->subStream = subStream;
    c->timeSpan = timeSpan;
    c->presetPos = presetPos;
    m_channels.push_back(std::move(c));
    return m_channels.back().get();
}

int XMLWindow::removeChannel(int id, int no)
{
    // Only the first channel matching both id and no is removed. The walk cursor goes to 0 and the
    // turn to -1, so the next nextChannelInTurn starts again at the first channel.
    for (size_t i = 0; i < m_channels.size(); ++i) {
        if (m_channels[i]->id == id && m_channels[i]->no == no) {
            m_channels.erase(m_channels.begin() + static_cast<long>(i));
            m_cursor = 0;
            m_turn = -1;
            return 0;
        }
    }
    return -1;
}

XMLChannel* XMLWindow::firstChannel() { return firstOf(m_channels, m_cursor); }
XMLChannel* XMLWindow::nextChannel() { return nextOf(m_channels, m_cursor); }

XMLChannel* XMLWindow::nextChannelInTurn(bool advance)
{
    if (m_channels.empty())
        return nullptr;
    // Round robin over the channels: with advance, the turn moves one on and wraps to 0 after the
    // last; without advance, or before any turn, the first channel is returned. With channels A,
    // B, C and turn -1, four calls with advance give A, B, C, A.
    if (advance && m_turn >= 0 && static_cast<size_t>(m_turn) + 1 < m_channels.size())
        ++m_turn;
    else
        m_turn = 0;
    return m_channels[static_cast<size_t>(m_turn)].get();
}

std::unique_ptr<XMLWindow> XMLWindow::clone() const
{
    // The copy has the same number and the channels in the same order; the walk cursor and turn
    // are not copied.
    auto w = std::make_unique<XMLWindow>(m_number);
    for (const auto& c : m_channels)
        w->addChannel(c->id, c->no, c->subStream, c->timeSpan, c->presetPos);
    return w;
}

// ------------------------------------------------------------------ task

XMLWindow* XMLTask::getWindow(int number) const
{
    // number is the 0-based slot. A number out of range or an empty slot gives null.
    return number >= 0 && number < kMaxWindows ? m_windows[number].get() : nullptr;
}

int XMLTask::createWindows(int count)
{
    if (count > kMaxWindows || count < 0)
        return -1;
    // Sets the count and fills the empty slots below it. Windows already there keep their
    // channels, and slots at or above count are left as they are. A count outside 0..kMaxWindows
    // changes nothing and returns -1.
    m_count = count;
    for (int i = 0; i < count; ++i) {
        if (!m_windows[i])
            m_windows[i] = std::make_unique<XMLWindow>(i);
    }
    return 0;
}

int XMLTask::setWindowCount(int count)
{
    if (count > kMaxWindows || count < 0)
        return -1;
    // Unlike createWindows, this drops windows at and above the new count first, so shrinking
    // removes them.
    for (int i = count; i < kMaxWindows; ++i)
        m_windows[i].reset();
    return createWindows(count);
}

int XMLTask::setWindow(std::unique_ptr<XMLWindow> w)
{
    // The window goes into the slot of its own number, replacing any window there; the count is
    // not changed.
    if (!w || w->number() < 0 || w->number() >= kMaxWindows)
        return -1;
    const int n = w->number();
    m_windows[n] = std::move(w);
    return 0;
}

int XMLTask::copyFrom(const XMLTask* other)
{
    if (!other)
        return -1;
    // The whole name field is copied, terminator and zero fill included.
    std::memcpy(name, other->name, sizeof name);
    id = other->id;
    m_count = other->m_count;
    for (int i = 0; i < kMaxWindows; ++i)
        m_windows[i] = other->m_windows[i] ? other->m_windows[i]->clone() : nullptr;
    return 0;
}

std::unique_ptr<XMLTask> XMLTask::clone() const
{
    auto t = std::make_unique<XMLTask>();
    // The clone keeps the source id; addTaskEntry gives it a fresh one when it is added to a
    // scheme.
    t->copyFrom(this);
    return t;
}

// ------------------------------------------------------------------ project

XMLItemTask* XMLProject::addItemTask(int taskId, unsigned beginTime, unsigned endTime)
{
    // Items are not checked for repeats; find and remove take the first match on task id and begin
    // time.
    auto i = std::make_unique<XMLItemTask>();
    i->taskId = taskId;
    i->beginTime = beginTime;
    i->endTime = endTime;
    m_items.push_back(std::move(i));
    return m_items.back().get();
}

XMLItemTask* XMLProject::findItemTask(int taskId, unsigned beginTime) const
{
    for (const auto& i : m_items) {
        if (i->taskId == taskId && i->beginTime == beginTime)
            return i.get();
    }
    return nullptr;
}

bool XMLProject::hasItemTask(int taskId, unsigned beginTime) const { return findItemTask(taskId, beginTime); }

int XMLProject::removeItemTask(int taskId, unsigned beginTime)
{
    for (size_t k = 0; k < m_items.size(); ++k) {
        if (m_items[k]->taskId == taskId && m_items[k]->beginTime == beginTime) {
            m_items.erase(m_items.begin() + static_cast<long>(k));
            m_cursor = 0;
            return 0;
        }
    }
    return -1;
}

int XMLProject::removeItemTasksOf(int taskId)
{
    // k advances only when nothing was erased, so an entry that slides into position k is checked
    // too. For task ids 5, 5, 6 and taskId 5, both 5s go and the loop ends after checking the 6.
    // The result is 0 whether or not any item matched.
    for (size_t k = 0; k < m_items.size();) {
        if (m_items[k]->taskId == taskId)
            m_items.erase(m_items.begin() + static_cast<long>(k));
        else
            ++k;
    }
    m_cursor = 0;
    return 0;
}

XMLItemTask* XMLProject::firstItemTask() { return firstOf(m_items, m_cursor); }
XMLItemTask* XMLProject::nextItemTask() { return nextOf(m_items, m_cursor); }

int XMLProject::copyFrom(const XMLProject* other)
{
    if (!other)
        return -1;
    std::memcpy(name, other->name, sizeof name);
    // Items are replaced, not merged; each one is a new copy.
    m_items.clear();
    for (const auto& i : other->m_items)
        addItemTask(i->taskId, i->beginTime, i->endTime);
    m_cursor = 0;
    return 0;
}

std::unique_ptr<XMLProject> XMLProject::clone() const
{
    auto p = std::make_unique<XMLProject>();
    p->copyFrom(this);
    return p;
}

// ------------------------------------------------------------------ scheme

int XMLMonitorScheme::fail(int code, const char* text, const char* attr)
{
    // With attr, the message names the missing attribute; otherwise it is text, empty when text is
    // null. snprintf cuts the message to fit m_error.
    if (attr)
        std::snprintf(m_error, sizeof m_error, "Not Found Attribute=[%s]", attr);
    else
        std::snprintf(m_error, sizeof m_error, "%s", text ? text : "");
    return code;
}

int XMLMonitorScheme::load(const char* path)
{
    if (!path)
        return fail(-101, "Invalid Param");
    // All state is dropped and the path remembered before the file is read. After any failure the
    // scheme holds only what was read up to that point, and save() still writes to this path.
    m_projects.clear();
    m_tasks.clear();
    m_projectCursor = m_taskCursor = 0;
    m_idCreator = 0;
    setFieldBytes(m_path, sizeof m_path, QByteArray(path));
    TiXmlDocument doc;
    if (!xmlutil::loadDocument(doc, path))
        return fail(-102, "Load File Failed");
    const TiXmlElement* root = doc.FirstChildElement("MonitorScheme");
    if (!root)
        return fail(-201, "Not Found Root Node");
    if (const TiXmlElement* tasks = root->FirstChildElement("Tasks")) {
        // idCreator is required once a Tasks element exists; without it the load fails with -202.
        if (!intAttr(tasks, "idCreator", &m_idCreator))
            return fail(-202, nullptr, "idCreator");
        for (const TiXmlElement* t = tasks->FirstChildElement("Task"); t; t = t->NextSiblingElement("Task")) {
            int id = 0, windows = 0;
            if (!intAttr(t, "id", &id))
                return fail(-202, nullptr, "id");
            if (!intAttr(t, "windows", &windows))
                return fail(-202, nullptr, "windows");
            const QByteArray nameText = xmlutil::utf8Attr(t, "name");
            if (nameText.isNull())
                return fail(-202, nullptr, "name");
            const char* name = nameText.constData();
            // A repeated task id stops the load with -203.
            for (const auto& other : m_tasks) {
                if (other->id == id)
                    return fail(-203, "Task id twice");
            }
            auto task = std::make_unique<XMLTask>();
            task->id = id;
            setName(task->name, name);
            // A windows value outside 0..kMaxWindows gives a task without windows; its Window
            // elements then find no window and are skipped.
            if (windows >= 0 && windows <= XMLTask::kMaxWindows)
                task->createWindows(windows);
            XMLTask* tp = task.get();
            // The task joins the list before its windows are read, so a later failure leaves it
            // loaded with the channels read so far.
            m_tasks.push_back(std::move(task));
            for (const TiXmlElement* w = t->FirstChildElement("Window"); w; w = w->NextSiblingElement("Window")) {
                int wndNo = 0;
                if (!intAttr(w, "wndNO", &wndNo))
                    return fail(-202, nullptr, "wndNO");
                // wndNO counts from 1 in the file and maps to slot wndNO - 1. A number outside the
                // task's windows is skipped, and its channels go unchecked.
                XMLWindow* win = wndNo >= 1 && wndNo <= tp->windowCount() ? tp->getWindow(wndNo - 1) : nullptr;
                if (!win)
                    continue;
                for (const TiXmlElement* c = w->FirstChildElement("Channel"); c;
                     c = c->NextSiblingElement("Channel")) {
                    int v[5];
                    static const char* const names[5] = {"id", "no", "subStream", "timeSpan", "presetPos"};
                    // All five attributes are required, and the first missing one is named in the
                    // error.
                    for (int k = 0; k < 5; ++k) {
                        if (!intAttr(c, names[k], &v[k]))
                            return fail(-202, nullptr, names[k]);
                    }
                    win->addChannel(v[0], v[1], v[2], v[3], v[4]);
                }
            }
        }
    }
    // Projects are read after tasks. The id counter is raised only when both parts read without
    // error: idCreator 3 with task ids 2 and 7 leaves 7, so the next added task gets 8.
    if (const TiXmlElement* projects = root->FirstChildElement("Projects")) {
        for (const TiXmlElement* p = projects->FirstChildElement("Project"); p;
             p = p->NextSiblingElement("Project")) {
            const QByteArray nameText = xmlutil::utf8Attr(p, "name");
            if (nameText.isNull())
                return fail(-202, nullptr, "name");
            const char* name = nameText.constData();
            // Repeated project names are not checked, and neither are item ids that match no task.
            XMLProject* proj = addProject(name);
            for (const TiXmlElement* i = p->FirstChildElement("ITask"); i; i = i->NextSiblingElement("ITask")) {
                int id = 0;
                unsigned begin = 0, end = 0;
                if (!intAttr(i, "id", &id))
                    return fail(-202, nullptr, "id");
                // beginTime is read unsigned, so values above INT_MAX keep their value. Together
                // with the task id it identifies the item.
                if (!xmlutil::uintAttr(i, "beginTime", &begin))
                    return fail(-202, nullptr, "beginTime");
                xmlutil::uintAttr(i, "endTime", &end); // files of old versions have none: 0
                proj->addItemTask(id, begin, end);
            }
        }
    }
    // New task ids lie above every id read, whatever the counter says.
    for (const auto& t : m_tasks)
        m_idCreator = std::max(m_idCreator, t->id);
    return 0;
}

int XMLMonitorScheme::save()
{
    // Needs the path of an earlier load().
    if (!m_path[0])
        return fail(-101, "Invalid Param");
    TiXmlDocument doc;
    xmlutil::addDeclaration(doc);
    auto* root = new TiXmlElement("MonitorScheme");
    doc.LinkEndChild(root);
    // The counter is kept also when no task is left, so that a removed
    // task's id is not given again.
    if (!m_tasks.empty() || m_idCreator != 0) {
        auto* tasks = new TiXmlElement("Tasks");
        tasks->SetAttribute("idCreator", m_idCreator);
        root->LinkEndChild(tasks);
        for (const auto& t : m_tasks) {
            auto* te = new TiXmlElement("Task");
            te->SetAttribute("id", t->id);
            te->SetAttribute("name", t->name);
            // windows is written from windowCount(). Only slots below it that hold a window get a
            // Window element, numbered from 1 as load expects.
            te->SetAttribute("windows", t->windowCount());
            tasks->LinkEndChild(te);
            for (int n = 0; n < t->windowCount(); ++n) {
                XMLWindow* w = t->getWindow(n);
                if (!w)
                    continue;
                auto* we = new TiXmlElement("Window");
                we->SetAttribute("wndNO", n + 1);
                te->LinkEndChild(we);
                // The walk moves each window's own cursor.
                for (XMLChannel* c = w->firstChannel(); c; c = w->nextChannel()) {
                    auto* ce = new TiXmlElement("Channel");
                    ce->SetAttribute("id", c->id);
                    ce->SetAttribute("no", c->no);
                    ce->SetAttribute("subStream", c->subStream);
                    ce->SetAttribute("timeSpan", c->timeSpan);
                    ce->SetAttribute("presetPos", c->presetPos);
                    we->LinkEndChild(ce);
                }
            }
        }
    }
    if (!m_projects.empty()) {
        auto* projects = new TiXmlElement("Projects");
        root->LinkEndChild(projects);
        for (const auto& p : m_projects) {
            auto* pe = new TiXmlElement("Project");
            pe->SetAttribute("name", p->name);
            projects->LinkEndChild(pe);
            for (XMLItemTask* i = p->firstItemTask(); i; i = p->nextItemTask()) {
                auto* ie = new TiXmlElement("ITask");
                ie->SetAttribute("id", i->taskId);
                // The times are written as unsigned decimal text, which uintAttr reads back in
                // load.
                ie->SetAttribute("beginTime", std::to_string(i->beginTime));
                ie->SetAttribute("endTime", std::to_string(i->endTime));
                pe->LinkEndChild(ie);
            }
        }
    }
    if (!xmlutil::saveDocument(doc, m_path))
        return fail(-102, "Save File Failed");
    return 0;
}

XMLTask* XMLMonitorScheme::addTask(const char* name, int windowCount)
{
    if (!name)
        return nullptr;
    auto t = std::make_unique<XMLTask>();
    // At INT_MAX no id is left and no task is added, so the increment below never overflows. With
    // a counter of 4, the new task gets id 5.
    if (m_idCreator == INT_MAX)
        return nullptr; // no id left
    setName(t->name, name);
    t->id = ++m_idCreator;
    // A window count out of range gives a task with no windows, not a failure.
    if (windowCount >= 0 && windowCount <= XMLTask::kMaxWindows)
        t->createWindows(windowCount);
    m_tasks.push_back(std::move(t));
    return m_tasks.back().get();
}

int XMLMonitorScheme::addTaskEntry(std::unique_ptr<XMLTask> task)
{
    if (!task || m_idCreator == INT_MAX)
        return -1;
    // Any id the task held, such as one copied by clone, is replaced with a fresh one.
    task->id = ++m_idCreator;
    m_tasks.push_back(std::move(task));
    return 0;
}

XMLTask* XMLMonitorScheme::findTask(const char* name) const
{
    if (!name)
        return nullptr;
    for (const auto& t : m_tasks) {
        // Names match on the field's bytes up to its NUL. A name longer than 63 bytes was cut when
        // stored, so searching with the full text finds nothing.
        if (fieldBytes(t->name) == QByteArray(name))
            return t.get();
    }
    return nullptr;
}

XMLTask* XMLMonitorScheme::findTaskById(int id) const
{
    for (const auto& t : m_tasks) {
        if (t->id == id)
            return t.get();
    }
    return nullptr;
}

void XMLMonitorScheme::removeTaskAt(size_t i)
{
    // i must be a valid index. The project items of this task go first, so no project keeps an
    // item for a task that no longer exists.
    const int id = m_tasks[i]->id;
    for (auto& p : m_projects)
        p->removeItemTasksOf(id);
    m_tasks.erase(m_tasks.begin() + static_cast<long>(i));
    m_taskCursor = 0;
}

int XMLMonitorScheme::removeTask(const char* name)
{
    // A null name returns 0, while an unknown name returns -1. Only the first task with that name
    // is removed.
    if (!name)
        return 0;
    for (size_t i = 0; i < m_tasks.size(); ++i) {
        if (fieldBytes(m_tasks[i]->name) == QByteArray(name)) {
            removeTaskAt(i);
            return 0;
        }
    }
    return -1;
}

int XMLMonitorScheme::removeTaskById(int id)
{
    for (size_t i = 0; i < m_tasks.size(); ++i) {
        if (m_tasks[i]->id == id) {
            removeTaskAt(i);
            return 0;
        }
    }
    return -1;
}

XMLTask* XMLMonitorScheme::firstTask() { return firstOf(m_tasks, m_taskCursor); }
XMLTask* XMLMonitorScheme::nextTask() { return nextOf(m_tasks, m_taskCursor); }

XMLProject* XMLMonitorScheme::addProject(const char* name)
{
    if (!name)
        return nullptr;
    auto p = std::make_unique<XMLProject>();
    setName(p->name, name);
    m_projects.push_back(std::move(p));
    return m_projects.back().get();
}

int XMLMonitorScheme::addProjectEntry(std::unique_ptr<XMLProject> project)
{
    // The project is taken as it is; its name is not checked against the others.
    if (!project)
        return -1;
    m_projects.push_back(std::move(project));
    return 0;
}

XMLProject* XMLMonitorScheme::findProject(const char* name) const
{
    if (!name)
        return nullptr;
    for (const auto& p : m_projects) {
        if (fieldBytes(p->name) == QByteArray(name))
            return p.get();
    }
    return nullptr;
}

int XMLMonitorScheme::removeProject(const char* name)
{
    // A null name gives -1, but a name not found still returns 0. Only the first project with that
    // name is removed.
    if (!name)
        return -1;
    for (size_t i = 0; i < m_projects.size(); ++i) {
        if (fieldBytes(m_projects[i]->name) == QByteArray(name)) {
            m_projects.erase(m_projects.begin() + static_cast<long>(i));
            m_projectCursor = 0;
            break;
        }
    }
    return 0;
}

XMLProject* XMLMonitorScheme::firstProject() { return firstOf(m_projects, m_projectCursor); }
XMLProject* XMLMonitorScheme::nextProject() { return nextOf(m_projects, m_projectCursor); }
