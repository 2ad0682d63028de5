#pragma once

#include <stdexcept>
#include <tuple>
#include <unordered_map>
#include <variant>

#include "base/fields.h"
#include "base/files.h"

namespace SQLite {
class Database;
class Statement;
}  // namespace SQLite

namespace vq::server {

/// The database could not do its work: it is locked, full or damaged.
class StorageError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// A statement's text. Only a literal makes one, so nothing that a player sends can ever become SQL.
struct Sql {
    consteval Sql(const char* literal) : text(literal) {}
    const char* text;
};

/// One connection, for one thread at a time. Each statement is prepared once.
///
///     db.Execute("UPDATE wallets SET amount = ? WHERE owner = ?", amount, owner);
///     std::optional<int> amount = db.One<int>("SELECT amount FROM wallets WHERE owner = ?", owner);
///     for (const auto& [code, amount] : db.All<std::string, int>("SELECT code, amount FROM wallets")) ...
///
/// Values and columns are numbers, enumerations, texts, dates (stored as milliseconds) and optionals of those.
/// Records and containers are stored as JSON text. NULL reads as a column's default.
class Database {
public:
    enum class Mode { Read, Write };

    Database(const Path& file, Mode mode);
    ~Database();

    /// A row: the value itself for one column, a tuple for more.
    template <class... Columns>
    using Row = std::conditional_t<sizeof...(Columns) == 1, std::tuple_element_t<0, std::tuple<Columns...>>,
                                   std::tuple<Columns...>>;

    /// Returns how many rows it changed.
    template <class... Values>
    int Execute(Sql sql, const Values&... values) {
        Cursor cursor = Open(sql, values...);
        while (cursor.Next()) continue;
        return cursor.Changes();
    }

    template <class... Columns, class... Values>
    std::optional<Row<Columns...>> One(Sql sql, const Values&... values) {
        Cursor cursor = Open(sql, values...);
        if (!cursor.Next()) return std::nullopt;
        return Row<Columns...>{cursor.Take<Columns>()...};
    }

    template <class... Columns, class... Values>
    std::vector<Row<Columns...>> All(Sql sql, const Values&... values) {
        std::vector<Row<Columns...>> rows;
        for (Cursor cursor = Open(sql, values...); cursor.Next();)
            rows.push_back(Row<Columns...>{cursor.Take<Columns>()...});
        return rows;
    }

    /// Whether the query gives any row.
    template <class... Values>
    bool Any(Sql sql, const Values&... values) {
        return Open(sql, values...).Next();
    }

    /// Several statements at once, as a migration has.
    void RunScript(Sql script);
    /// Ends the transaction, if one is open, and undoes it.
    void Abandon() noexcept;

    /// The log's pages after the last commit. A connection that writes leaves copying them into the database to its
    /// owner, who calls `Checkpoint` when it suits.
    int LoggedPages() const { return loggedPages_; }
    /// Copies what the log holds into the database, as far as the readers let it, without waiting for them. The log
    /// starts again from its beginning at the next write once all of it has been copied.
    void Checkpoint() noexcept;

private:
    /// A statement while it runs.
    class Cursor {
    public:
        explicit Cursor(SQLite::Statement& statement) : statement_(&statement) {}
        Cursor(Cursor&& other) : statement_(std::exchange(other.statement_, nullptr)) {}
        ~Cursor();

        template <class T>
        void Put(const T& value);
        template <class T>
        void Put(const std::optional<T>& value) {
            value ? Put(*value) : Bind({});
        }

        bool Next();
        int Changes() const;

        /// The row's next column.
        template <class T>
        T Take();

    private:
        void Bind(const std::variant<std::monostate, int64_t, double, std::string_view>& value);
        /// Passes over the next column if it is NULL.
        bool SkipNull();
        int64_t TakeInteger();
        double TakeNumber();
        std::string TakeText();

        SQLite::Statement* statement_;
        int parameter_ = 0;
        int column_ = 0;
    };

    template <class... Values>
    Cursor Open(Sql sql, const Values&... values) {
        Cursor cursor(Prepare(sql));
        (cursor.Put(values), ...);
        return cursor;
    }
    SQLite::Statement& Prepare(Sql sql);

    std::unique_ptr<SQLite::Database> connection_;
    std::unordered_map<const char*, std::unique_ptr<SQLite::Statement>> statements_;
    int loggedPages_ = 0;
};

template <class T>
void Database::Cursor::Put(const T& value) {
    if constexpr (std::is_same_v<T, std::nullopt_t>) {
        Bind({});
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        Bind(static_cast<int64_t>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        Bind(static_cast<double>(value));
    } else if constexpr (std::is_convertible_v<T, Date>) {
        Put(Date(value).time_since_epoch().count());
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
        Bind(std::string_view(value));
    } else {
        Put(ToJson(value).Text());
    }
}

template <class T>
T Database::Cursor::Take() {
    if (SkipNull()) return T{};
    if constexpr (requires(T optional) { optional.has_value(); }) {
        return Take<typename T::value_type>();
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        return static_cast<T>(TakeInteger());
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(TakeNumber());
    } else if constexpr (std::is_same_v<T, Date>) {
        return Date(Duration(TakeInteger()));
    } else if constexpr (std::is_same_v<T, std::string>) {
        return TakeText();
    } else {
        return FromJson<T>(Json::Parse(TakeText()));
    }
}

}  // namespace vq::server
