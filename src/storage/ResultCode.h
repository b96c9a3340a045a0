#pragma once

// The result codes every database operation, importer step and writer returns.
namespace ResultCode {
constexpr int Ok = 0;
constexpr int ZeroArgument = 1;    // an argument that must not be 0 was 0, or a failure with a message
constexpr int CannotOpen = 4;      // the database could not be opened, or an unexpected failure
constexpr int NoRow = 7;
constexpr int StepOverflow = 17;   // a numbered-step routine ran past its last step
constexpr int InsertFailed = 70;
constexpr int UpdateFailed = 71;   // the update failed or changed no row
constexpr int DeleteFailed = 72;
} // namespace ResultCode
