/*
 * Turns a press into one step of a picture kind, and calls completed() only when that step has to
 * be paid for.
 */
#include "hints/picture_kind.h"

#include "config/app_configuration.h"

KindHint::KindHint(PictureKind& kind, const AppConfiguration& configuration, CompletedFn onCompleted)
    : Hint(kind.hintName(), static_cast<int>(configuration.getInt(AppConfiguration::hintRemoveCostKey)),
           std::move(onCompleted)),
      kind_(kind) {}

void KindHint::apply() {
    if (!kind_.canUncover()) return;
    if (kind_.hintStep()) completed();
}
