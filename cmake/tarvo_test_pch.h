// Precompiled for the test programs: the shared header, the test libraries and the widgets most tests
// reach for. Only outside headers: the compiler cache knows the precompiled header by this text alone.
#pragma once
#include "tarvo_pch.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
