#pragma once

#include <QString>
#include <optional>
#include <utility>
#include <variant>

// Why a file was not read: the system's reason or one of ours ("is not a regular file", "is
// larger than 4 MB").
struct FileFailure {
    QString reason;

    bool operator==(const FileFailure&) const = default;
};

// What a read of a file gave: its content, or why there is none. Reads as an optional does.
template <typename Content = std::monostate> class FileRead {
public:
    FileRead(Content content) : result_(std::move(content)) {}
    FileRead(FileFailure failure) : result_(std::move(failure)) {}

    bool has_value() const { return result_.index() == 0; }
    explicit operator bool() const { return has_value(); }
    // The content; only when it was read.
    const Content& operator*() const& { return std::get<0>(result_); }
    Content& operator*() & { return std::get<0>(result_); }
    Content&& operator*() && { return std::get<0>(std::move(result_)); }
    const Content* operator->() const { return &std::get<0>(result_); }
    // Why the file was not read; empty when it was.
    QString reason() const { return has_value() ? QString() : std::get<1>(result_).reason; }

    // For callers that need only the content.
    operator std::optional<Content>() const& {
        return has_value() ? std::optional<Content>(**this) : std::nullopt;
    }
    operator std::optional<Content>() && {
        return has_value() ? std::optional<Content>(std::move(*this).operator*()) : std::nullopt;
    }

    bool operator==(const FileRead&) const = default;

private:
    std::variant<Content, FileFailure> result_;
};
