#pragma once
// The authoring operations: methods that the described types offer to the author, run on one piece of content.

#include <optional>
#include <string>
#include <vector>

struct AuthoringOperation {
    /// "Type.Method", with the type's full name.
    std::string name;
    /// Takes an argument of this kind ("int", "float", "text", "bool", or the names of an enumeration's values
    /// joined by "|"), or none.
    std::string argument;
    bool validation = false;
};

/// Every authoring operation of the registered types, by name.
std::vector<AuthoringOperation> AuthoringOperations();

struct OperationResult {
    bool ok = false;
    /// What went wrong, or what was done.
    std::string message;
    /// The content as it is after the operation, in its file's form.
    std::string content;
};

/// Runs an operation on every object of `target` (a template or configuration asset by resource path, or
/// "profile" for the saved profile of the data folder) whose type offers it, and on every record inside them that
/// offers it (the entries of a table, the trackers of the profile); with `entry` set, only on the entry-th of those
/// objects and records, counted from 0 in the order they are met. Rewrites the file, or saves the profile, only
/// when `write` is set. Needs the engine and the game's types.
OperationResult RunAuthoringOperation(const std::string& target, const std::string& operation,
                                      const std::optional<std::string>& argument, bool write,
                                      std::optional<int> entry = std::nullopt);
