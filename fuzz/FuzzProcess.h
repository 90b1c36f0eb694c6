#pragma once

namespace onymix::fuzz {

/// Thrown by the data-error handler that prepareProcess installs: the model's data error ends the
/// process, which a fuzz target must not do for an input that is merely damaged.
struct DataErrorRaised {};

/// Readies a target's process once, from LLVMFuzzerInitialize: a fresh working directory of its own
/// (the model reads and writes fixed file names there; removed at a normal exit, so corpus and
/// artifact paths given to the target must be absolute), the model's data error raising
/// DataErrorRaised, and the tables' error reports on standard error silenced, as the targets feed
/// them damaged data on purpose.
void prepareProcess();

} // namespace onymix::fuzz
