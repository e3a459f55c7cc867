#include "platform/secrets/keychainstore.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>
#include <QTimer>

#include <memory>

namespace secrets {

namespace {

struct Answer {
    bool finished = false;
    QKeychain::Error error = QKeychain::NoError;
    QString errorText;
    QString text;
};

// Runs the job to its end. The loop takes no user input meanwhile, so the
// window that asked cannot be used half-way. A service that never answers
// counts as none; its job is left to end, and delete itself, on its own (the
// connection goes with the loop, the answer is shared).
std::shared_ptr<Answer> finish(QKeychain::Job *job, int timeout)
{
    auto answer = std::make_shared<Answer>();
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    QEventLoop loop;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [answer, &loop](QKeychain::Job *done) {
        answer->finished = true;
        answer->error = done->error();
        answer->errorText = done->errorString();
        if (auto *reading = qobject_cast<QKeychain::ReadPasswordJob *>(done))
            answer->text = reading->textData();
        loop.quit();
    });
    QTimer::singleShot(timeout, &loop, &QEventLoop::quit);
    job->start();
    if (!answer->finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return answer;
}

SecretStore::Outcome outcomeOf(const Answer &answer)
{
    if (!answer.finished) {
        qWarning("The secret store did not answer in time.");
        return SecretStore::Outcome::Unavailable;
    }
    switch (answer.error) {
    case QKeychain::NoError:
        return SecretStore::Outcome::Done;
    case QKeychain::EntryNotFound:
        return SecretStore::Outcome::NotFound;
    default:
        qWarning("The secret store did not answer: %s", qPrintable(answer.errorText));
        return SecretStore::Outcome::Unavailable;
    }
}

} // namespace

KeychainStore::KeychainStore(QString service, int timeoutMilliseconds)
    : service_(std::move(service)), timeout_(timeoutMilliseconds)
{
}

SecretStore::Reading KeychainStore::read(const QString &key)
{
    auto *job = new QKeychain::ReadPasswordJob(service_);
    job->setKey(key);
    const auto answer = finish(job, timeout_);
    Reading reading;
    reading.outcome = outcomeOf(*answer);
    if (reading.outcome == Outcome::Done)
        reading.secret = answer->text;
    return reading;
}

SecretStore::Outcome KeychainStore::write(const QString &key, const QString &secret)
{
    auto *job = new QKeychain::WritePasswordJob(service_);
    job->setKey(key);
    job->setTextData(secret);
    return outcomeOf(*finish(job, timeout_));
}

SecretStore::Outcome KeychainStore::remove(const QString &key)
{
    auto *job = new QKeychain::DeletePasswordJob(service_);
    job->setKey(key);
    return outcomeOf(*finish(job, timeout_));
}

} // namespace secrets
