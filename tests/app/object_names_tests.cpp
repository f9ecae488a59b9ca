// SPDX-License-Identifier: GPL-3.0-or-later
// The table of the main window's object names is whole: scripts and screen readers find the
// controls by these names, so a control renamed or added without a row shows up here.

#include "app_fixture.h"

#include "app/object_names.h"

#include <QObject>

#include <set>
#include <string>

namespace quilmo::test {
namespace {

using ObjectNamesTest = AppTest;

TEST_F(ObjectNamesTest, EveryNamedObjectOfTheMainWindowIsInTheTable) {
    MainWindow& f = start();
    std::set<std::string> found{f.objectName().toStdString()};
    for (const QObject* child : f.findChildren<QObject*>()) {
        const std::string name = child->objectName().toStdString();
        // Qt's own parts carry names of its own making ("qt_...", the window's "_layout").
        if (!name.empty() && !name.starts_with("qt_") && !name.starts_with('_')) found.insert(name);
    }
    std::set<std::string> table;
    for (const object_name::ObjectName& row : object_name::kObjectNames) {
        EXPECT_FALSE(row.role.empty()) << row.name;
        EXPECT_TRUE(table.insert(std::string(row.name)).second) << "twice: " << row.name;
    }
    for (const std::string& name : found)
        EXPECT_TRUE(table.contains(name)) << "not in the table: " << name;
    for (const std::string& name : table)
        EXPECT_TRUE(found.contains(name)) << "no such object: " << name;
}

} // namespace
} // namespace quilmo::test
