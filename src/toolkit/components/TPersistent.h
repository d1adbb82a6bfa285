#pragma once

#include <QObject>

// The base of objects that publish properties without being components (fonts, string
// lists, collections and their items). Its QObject parent, when given, frees it.
class TPersistent : public QObject {
    Q_OBJECT

public:
    explicit TPersistent(QObject* parent = nullptr) : QObject(parent) {}
};
