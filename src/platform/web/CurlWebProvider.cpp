/*
 * Passes requests from callers to one worker thread through a queue guarded by the mutex. Get adds
 * a job and wakes the worker; Run takes jobs in order, has Transfer carry each out and calls its
 * done on the worker thread with the mutex released. The destructor sets stopping, which a waiting
 * worker sees in its wait condition and a running transfer sees through Progress. Open stands
 * apart from the queue: it starts another program directly from the caller's thread.
 */
#include "platform/web/CurlWebProvider.h"

#include "engine/Log.h"
#include "engine/SharedLibrary.h"

#include <curl/curl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <utility>
#include <vector>

extern char** environ;

namespace platform {
namespace {

// What the curl callbacks share with Transfer. It lives on Transfer's stack, which is enough
// because perform returns only when the transfer is over; stopping and mutex point into the
// provider.
struct Sink {
    std::string body;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
    const bool* stopping = nullptr;
    std::mutex* mutex = nullptr;
};

std::size_t Write(char* data, std::size_t size, std::size_t count, void* user) {
    Sink& sink = *static_cast<Sink*>(user);
    const std::size_t n = size * count;
    // A block that would pass the cap is refused whole. With a cap of 10 and 8 bytes held, 2 more
    // fit and 3 end the transfer; the flag tells Transfer why curl failed.
    if (sink.body.size() + n > sink.maxBytes) {
        sink.tooLarge = true;
        return 0;  // ends the transfer
    }
    sink.body.append(data, n);
    return n;
}

// Called by curl during a transfer even when no data arrives; a result other than 0 aborts it, so
// closing need not wait for the timeout.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    Sink& sink = *static_cast<Sink*>(user);
    std::lock_guard lock(*sink.mutex);
    return *sink.stopping ? 1 : 0;
}

// libcurl, opened by the first transfer on the worker: a run that fetches nothing never loads it and the
// TLS, directory and login libraries it brings, which were a tenth of a start.
struct Curl {
    // Members are initialized in the order declared: the library must come before the functions
    // looked up in it, and error last, because Start tests them all.
    engine::SharedLibrary library{"libcurl.so.4", "libcurl.so"};
    decltype(curl_global_init)* globalInit = library.Function<decltype(curl_global_init)>("curl_global_init");
    decltype(curl_easy_init)* easyInit = library.Function<decltype(curl_easy_init)>("curl_easy_init");
    decltype(curl_easy_setopt)* setopt = library.Function<decltype(curl_easy_setopt)>("curl_easy_setopt");
    decltype(curl_easy_perform)* perform = library.Function<decltype(curl_easy_perform)>("curl_easy_perform");
    decltype(curl_easy_getinfo)* getinfo = library.Function<decltype(curl_easy_getinfo)>("curl_easy_getinfo");
    decltype(curl_easy_strerror)* errorText = library.Function<decltype(curl_easy_strerror)>("curl_easy_strerror");
    decltype(curl_easy_cleanup)* cleanup = library.Function<decltype(curl_easy_cleanup)>("curl_easy_cleanup");
    // Empty when every function was found and the library started.
    std::string error = Start();

    std::string Start() {
        if (!globalInit || !easyInit || !setopt || !perform || !getinfo || !errorText || !cleanup)
            return "cannot load libcurl (" + library.Error() + ")";
        if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) return "cannot start libcurl";
        return {};
    }
};

Curl& TheCurl() {
    // Built on the first call and kept until the program ends, so a failed load is not tried again
    // and each later transfer reports the same error.
    static Curl curl;
    return curl;
}

}  // namespace

CurlWebProvider::CurlWebProvider(Limits l, std::string o) : limits(l), opener(std::move(o)) {
    // Started in the body, when the mutex, the queue and the stopping flag that Run uses already
    // exist.
    worker = std::thread([this] { Run(); });
}

CurlWebProvider::~CurlWebProvider() {
    {
        std::lock_guard lock(mutex);
        // Set under the mutex so that the worker cannot miss it between testing its condition and
        // going to sleep.
        stopping = true;
    }
    wake.notify_all();
    worker.join();
}

// The done callback must hold a function, as it is called without a test. It runs on the worker
// thread, or on the caller's own when the client is already closing.
void CurlWebProvider::Get(const std::string& url, std::size_t maxBytes, Done done) {
    {
        std::lock_guard lock(mutex);
        if (!stopping) {
            jobs.push_back({url, maxBytes, std::move(done)});
            wake.notify_one();
            return;
        }
    }
    done({Response::Status::NetworkError, "", "the web client is closing"});
}

void CurlWebProvider::Run() {
    while (true) {
        Job job;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return stopping || !jobs.empty(); });
            // Tested before the queue, so jobs still waiting at closing are not started but
            // answered below.
            if (stopping) break;
            job = std::move(jobs.front());
            jobs.pop_front();
        }
        // The mutex must be free here, because Progress locks it during the transfer.
        Response response = Transfer(job);
        job.done(std::move(response));
    }
    std::deque<Job> left;
    {
        std::lock_guard lock(mutex);
        left.swap(jobs);
    }
    // Answered after the lock is released, since a callback may call Get again; with stopping set,
    // that Get answers at once and adds nothing to the queue.
    for (Job& job : left) job.done({Response::Status::NetworkError, "", "the web client is closing"});
}

// Sets the status only for an answer from the server; the other ways out fill in the error and
// leave the status at its default.
WebProvider::Response CurlWebProvider::Transfer(const Job& job) {
    Response response;
    if (!IsFetchable(job.url)) {
        response.error = "not an http or https address";
        return response;
    }
    Curl& c = TheCurl();
    if (!c.error.empty()) {
        response.error = c.error;
        return response;
    }
    CURL* curl = c.easyInit();
    if (!curl) {
        response.error = "cannot start a transfer";
        return response;
    }
    Sink sink;
    sink.maxBytes = job.maxBytes;
    sink.stopping = &stopping;
    sink.mutex = &mutex;
    char message[CURL_ERROR_SIZE] = {};
    c.setopt(curl, CURLOPT_URL, job.url.c_str());
#if LIBCURL_VERSION_NUM >= 0x075500
    c.setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
#else
    c.setopt(curl, CURLOPT_PROTOCOLS, CURLPROTO_HTTP | CURLPROTO_HTTPS);
#endif
    // A redirect is therefore an answer like any other outside 200 to 299: a 302 becomes a
    // ServerError.
    c.setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps curl from using signals for its timeouts, which does not go well with a program of
    // several threads.
    c.setopt(curl, CURLOPT_NOSIGNAL, 1L);
    c.setopt(curl, CURLOPT_CONNECTTIMEOUT, limits.connectSeconds);
    c.setopt(curl, CURLOPT_TIMEOUT, limits.transferSeconds);
    c.setopt(curl, CURLOPT_WRITEFUNCTION, Write);
    c.setopt(curl, CURLOPT_WRITEDATA, &sink);
    c.setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
    c.setopt(curl, CURLOPT_XFERINFODATA, &sink);
    // Without this curl leaves its progress callback uncalled, and closing could not cut a
    // transfer off.
    c.setopt(curl, CURLOPT_NOPROGRESS, 0L);
    c.setopt(curl, CURLOPT_ERRORBUFFER, message);
    const CURLcode code = c.perform(curl);
    long status = 0;
    c.getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    // Curl does not fill the buffer for every failure; the general text for the code stands in
    // when it is empty.
    const std::string why = message[0] ? std::string(message) : std::string(c.errorText(code));
    c.cleanup(curl);
    // Comes first because a refused block also makes perform fail, and curl's own text would hide
    // the real cause.
    if (sink.tooLarge) {
        response.error = "the answer is longer than " + std::to_string(job.maxBytes) + " bytes";
    } else if (code != CURLE_OK) {
        response.error = why;
    } else if (status < 200 || status >= 300) {
        response.status = Response::Status::ServerError;
        response.error = "the server answered " + std::to_string(status);
    } else {
        response.status = Response::Status::Ok;
        response.body = std::move(sink.body);
    }
    return response;
}

// True means that the opener was started, not that it managed to open the address.
bool CurlWebProvider::Open(const std::string& url) {
    if (!IsOpenable(url)) {
        engine::Log::Error("Web: not opening an address that is not http, https or market");
        return false;
    }
    // The address is a single argument, so no character in it is taken as shell syntax; the null
    // pointer ends the list.
    std::vector<char*> argv = {opener.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    // Looks the opener up in PATH and returns the error number itself instead of setting errno.
    const int error = posix_spawnp(&pid, opener.c_str(), nullptr, nullptr, argv.data(), environ);
    if (error != 0) {
        engine::Log::Error("Web: cannot start " + opener + " (error " + std::to_string(error) + ")");
        return false;
    }
    // Collects the child's exit status so that it does not remain as a zombie, without holding up
    // the caller. The thread holds only a copy of the pid and may outlive the client.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

}  // namespace platform
