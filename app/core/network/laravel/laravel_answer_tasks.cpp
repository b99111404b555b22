/*
 * Each coroutine here awaits a request's answer and passes it through a shape reader, or drops it.
 * Parameters are taken by value so they live in the coroutine's frame until the answer arrives; a
 * reference to a caller's field name could dangle by then. A failed request throws at the
 * co_await, before the reader runs.
 */
#include "core/network/laravel/laravel_answer_tasks.h"

#include "core/network/laravel/laravel_answer_shapes.h"

namespace tarvo {

QCoro::Task<QList<Json>> awaitObjectList(QCoro::Task<Json> answer) {
    co_return takeObjectList(co_await std::move(answer));
}

QCoro::Task<QList<Json>> awaitObjectListUpTo(QCoro::Task<Json> answer, qsizetype asked) {
    co_return takeObjectListUpTo(co_await std::move(answer), asked);
}

QCoro::Task<Json> awaitObjectOrWhole(QCoro::Task<Json> answer) {
    co_return objectOrWhole(co_await std::move(answer));
}

QCoro::Task<qint64> awaitObjectOrWholeCount(QCoro::Task<Json> answer, std::string field) {
    // The shaped temporary lives until the end of the full expression, long enough for the count
    // to be read from it.
    co_return countField(objectOrWhole(co_await std::move(answer)), field);
}

QCoro::Task<QString> awaitObjectOrWholeId(QCoro::Task<Json> answer, std::string field) {
    co_return idField(objectOrWhole(co_await std::move(answer)), field);
}

QCoro::Task<Json> awaitObjectOrEmpty(QCoro::Task<Json> answer) {
    co_return objectOrEmpty(co_await std::move(answer));
}

QCoro::Task<qint64> awaitObjectOrEmptyCount(QCoro::Task<Json> answer, std::string field) {
    co_return countField(objectOrEmpty(co_await std::move(answer)), field);
}

QCoro::Task<QString> awaitObjectOrEmptyId(QCoro::Task<Json> answer, std::string field) {
    co_return idField(objectOrEmpty(co_await std::move(answer)), field);
}

QCoro::Task<void> awaitAndDrop(QCoro::Task<Json> answer) {
    co_await std::move(answer);
}

}  // namespace tarvo
