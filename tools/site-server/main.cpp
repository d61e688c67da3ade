// Serves the files of one folder over HTTP on 127.0.0.1 only.
// Usage: site-server <port> <folder>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <httplib.h>
#include <iostream>
#include <sstream>
#include <string>

namespace {

// Splits the path on '/' and returns true as soon as any step is exactly "..". For example,
// "/a/../b/" yields the steps "", "a" and "..", so it returns true. A backslash anywhere in the
// path also returns true.
bool hasParentStep(const std::string& path) {
    std::stringstream steps(path);
    std::string step;
    while (std::getline(steps, step, '/')) {
        if (step == "..")
            return true;
    }
    return path.find('\\') != std::string::npos;
}

// A folder's address ("/", "/second/") shows its index.htm.
httplib::Server::HandlerResponse serveFolderIndex(const std::filesystem::path& root,
                                                  const httplib::Request& request,
                                                  httplib::Response& response) {
    // Only addresses that end in '/' are handled here. Every other address, and any index.htm that
    // cannot be opened, returns Unhandled, so the mount point set in main serves it as an ordinary
    // file.
    if (request.path.empty() || request.path.back() != '/' || hasParentStep(request.path))
        return httplib::Server::HandlerResponse::Unhandled;
    // substr(1) drops the leading '/'. So "/second/" reads root/second/index.htm, and "/" reads
    // root/index.htm.
    std::ifstream page(root / (request.path.substr(1) + "index.htm"), std::ios::binary);
    if (!page)
        return httplib::Server::HandlerResponse::Unhandled;
    std::stringstream body;
    body << page.rdbuf();
    response.set_content(body.str(), "text/html");
    return httplib::Server::HandlerResponse::Handled;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: site-server <port> <folder>\n";
        return 2;
    }
    // atoi gives 0 for text that is not a number, and the range check below rejects 0.
    const int port = std::atoi(argv[1]);
    const std::filesystem::path root = argv[2];
    if (port <= 0 || port > 65535) {
        std::cerr << "site-server: bad port " << argv[1] << '\n';
        return 2;
    }

    httplib::Server server;
    server.set_file_extension_and_mimetype_mapping("htm", "text/html");
    server.set_file_extension_and_mimetype_mapping("asp", "text/html");
    if (!server.set_mount_point("/", root.string())) {
        std::cerr << "site-server: not a folder: " << root << '\n';
        return 2;
    }
    // httplib runs the pre-routing handler before its mount-point lookup, so folder addresses get
    // index.htm first. The lambda captures root by reference, which works because listen blocks
    // inside main until the server stops.
    server.set_pre_routing_handler(
        [&root](const httplib::Request& request, httplib::Response& response) {
            return serveFolderIndex(root, request, response);
        });
    // listen blocks while serving. It returns false when it cannot bind to or serve on the
    // address.
    if (!server.listen("127.0.0.1", port)) {
        std::cerr << "site-server: cannot listen on 127.0.0.1:" << port << '\n';
        return 1;
    }
    return 0;
}
