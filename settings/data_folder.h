#pragma once
// The folder the game keeps the player's files in: config.dat, seiseki.dat,
// Nseiseki.dat, tarvello.ini, and where the record windows start. The game
// makes it its working folder, so every file goes by its bare name.
//
// A folder that cannot be created or written does not stop the game: a
// temporary folder stands in for this run, holding copies of the player's
// files that could be read, and goes away when the game ends. The settings
// and results of that run are kept only until then.
#include <QString>
#include <functional>
#include <memory>

class QTemporaryDir;

namespace tarvello {

// The per-user folder, e.g. ~/.local/share/Tarvello (the application name
// must be set first).
QString defaultDataFolder();

// Whether files can be created in the folder, found by creating one.
bool canWriteIn(const QString& folder);

class DataFolder {
public:
    using WriteCheck = std::function<bool(const QString&)>;

    // Creates wanted when it is missing; canWrite stands for the check of
    // the folder (tests pass their own).
    explicit DataFolder(const QString& wanted, const WriteCheck& canWrite = canWriteIn);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    // The folder asked for, made absolute.
    QString wanted() const { return wanted_; }
    // The folder in use: the wanted one, or the stand-in.
    QString path() const;
    // False when the wanted folder could not be used; the player is told.
    bool isUsable() const { return usable_; }

    // The message that tells the player, once, that nothing will be kept.
    QString problemText() const;

private:
    QString wanted_;
    bool usable_ = false;
    std::unique_ptr<QTemporaryDir> standIn_;
};

}  // namespace tarvello
