#pragma once

#include <QtCore/QString>

namespace tarvo {

// One REST resource of the backend by its absolute path ("/api/v1/runsheets"), and the paths of its
// members and actions. Every id and action name becomes exactly one path segment (see pathSegment): an
// empty one, "." or ".." is refused with InvalidPathSegment before any request is made.
class ApiResource {
public:
    explicit ApiResource(QString path);

    // "<path>".
    const QString& collection() const { return path_; }
    // "<path>/<action>": an action on the whole collection.
    QString collectionAction(const QString& action) const;
    // "<path>/<id>".
    QString member(const QString& id) const;
    // As member, except that an empty id gives "<path>/", which the backend reads as the collection.
    QString trailingMember(const QString& id) const;
    // "<path>/<id>/<action>".
    QString memberAction(const QString& id, const QString& action) const;
    // The resource `name` that one member holds: "<path>/<id>/<name>", with members and actions of its own.
    ApiResource memberResource(const QString& id, const QString& name) const;

private:
    QString path_;
};

}  // namespace tarvo
