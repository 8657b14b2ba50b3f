#pragma once

#include <QString>

#include <atomic>
#include <mutex>

namespace LazyLibraryDetail {
/// @brief Opens a library by the name the loader finds it by; null, with the loader's reason, when it cannot.
void *open(const char *soname, QString *why);
void *find(void *handle, const char *name);
} // namespace LazyLibraryDetail

/// @brief Functions of a shared library that is opened at their first use instead of at start.
///
/// A library the program is linked with is mapped and relocated before `main`, and its
/// symbols lengthen every lookup the loader makes after it; the first window waits for both.
/// The libraries only some work needs (the exam cipher, ZIP packages, the database on its own
/// thread) are opened here, by the name the loader knows them by, when that work first runs. `Api` holds one member per
/// function (typed with `decltype(&::name)`), and the `bind` function given fills them in
/// with LazyLibrary::Binder::bind; a library or a function that cannot be found makes
/// `get()` null, with the reason in `error()`.
template<typename Api> class LazyLibrary
{
public:
    class Binder
    {
    public:
        /// @brief Looks `name` up; false (with the reason kept) when the library lacks it.
        template<typename F> bool bind(F &function, const char *name)
        {
            function = reinterpret_cast<F>(m_find(m_handle, name));
            if (!function && m_missing.isEmpty())
                m_missing = QString::fromLatin1(name);
            return function != nullptr;
        }

    private:
        friend class LazyLibrary;
        Binder(void *handle, void *(*find)(void *, const char *)) : m_handle(handle), m_find(find) { }
        void *m_handle;
        void *(*m_find)(void *, const char *);
        QString m_missing;
    };

    using BindAll = void (*)(Binder &, Api &);

    constexpr LazyLibrary(const char *soname, BindAll bindAll) : m_soname(soname), m_bindAll(bindAll) { }

    /// @brief The functions, the library opened at the first call (from any thread); null when it cannot be.
    const Api *get()
    {
        std::call_once(m_once, [this]() {
            QString why;
            if (void *handle = LazyLibraryDetail::open(m_soname, &why)) {
                Binder binder(handle, &LazyLibraryDetail::find);
                m_bindAll(binder, m_api);
                if (binder.m_missing.isEmpty()) {
                    m_loaded.store(&m_api, std::memory_order_release);
                    return;
                }
                why = QStringLiteral("%1 lacks %2").arg(QString::fromLatin1(m_soname), binder.m_missing);
            }
            m_error = why;
        });
        return m_loaded.load(std::memory_order_acquire);
    }
    /// @brief The functions if an earlier get() opened the library; null otherwise, and nothing is opened.
    const Api *ifLoaded() const { return m_loaded.load(std::memory_order_acquire); }
    /// @brief Why get() returned null.
    QString error()
    {
        get();
        return m_error;
    }

private:
    const char *m_soname;
    BindAll m_bindAll;
    std::once_flag m_once;
    Api m_api {};
    std::atomic<const Api *> m_loaded {nullptr};
    QString m_error;
};

/// @brief For a table of functions listed once, as `LIST(F)` calling `F(name)` for each:
/// `struct Api { LIST(VELMORA_LAZY_MEMBER) };` and, in the bind function with parameters
/// `binder` and `functions`, `LIST(VELMORA_LAZY_BIND)`.
#define VELMORA_LAZY_MEMBER(name) decltype(&::name) name;
#define VELMORA_LAZY_BIND(name) binder.bind(functions.name, #name);
