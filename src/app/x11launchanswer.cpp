/*
 * Answers a later launch on X11 for a frame that is already running. It puts the launch's id on
 * the frame's window, asks for the window to be activated and then broadcasts the end of the
 * launch's feedback. It returns false, with nothing sent to the root window, when the platform is
 * not X11, the id is empty or the window's geometry cannot be read.
 */
#include "x11launchanswer.h"

#include "startupnotification.h"

#include <QGuiApplication>
#include <QString>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

// Waits for the server's reply, creating the atom if it does not exist yet; a failed request gives
// XCB_ATOM_NONE. The reply is allocated by xcb and must be freed here.
xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, false, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return value;
}

xcb_client_message_event_t clientMessage(xcb_window_t window, xcb_atom_t type, uint8_t format)
{
    xcb_client_message_event_t event;
    // Data fields that the caller leaves unset go out as zeros.
    std::memset(&event, 0, sizeof event);
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = format;
    event.window = window;
    event.type = type;
    return event;
}

// Client messages to the root window reach the window manager and the launcher, which watch it.
void sendToRoot(xcb_connection_t *connection, xcb_window_t root, const xcb_client_message_event_t &event,
    uint32_t eventMask)
{
    xcb_send_event(connection, false, root, eventMask, reinterpret_cast<const char *>(&event));
}

} // namespace

bool answerX11Launch(QWidget *frame, const QString &startupId)
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || startupId.isEmpty())
        return false;
    xcb_connection_t *connection = x11->connection();
    const auto window = xcb_window_t(frame->winId());
    // Asked for only to learn the root window of the screen that the frame is on.
    xcb_get_geometry_reply_t *geometry
        = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
    if (!geometry)
        return false;
    const xcb_window_t root = geometry->root;
    std::free(geometry);

    // A window that answers a new launch carries that launch's id, which the window manager reads.
    const QByteArray id = startupId.toUtf8();
    // The length is in UTF-8 bytes, which can exceed the number of characters.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, atom(connection, "_NET_STARTUP_ID"),
        atom(connection, "UTF8_STRING"), 8, uint32_t(id.size()), id.constData());

    if (const std::optional<quint32> time = StartupNotification::launchTime(startupId)) {
        xcb_client_message_event_t activate
            = clientMessage(window, atom(connection, "_NET_ACTIVE_WINDOW"), 32);
        // From an application, at the user's time.
        activate.data.data32[0] = 1;
        activate.data.data32[1] = *time;
        sendToRoot(connection, root, activate,
            XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT);
    } else {
        // Without a launch time there is nothing to put into the request, so Qt does the
        // activation.
        frame->activateWindow();
    }

    const QByteArrayList pieces = StartupNotification::removePieces(startupId);
    const xcb_atom_t begin = atom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = atom(connection, "_NET_STARTUP_INFO");
    // The first piece opens the message and the rest continue it, all naming the same window: a
    // message of 45 bytes goes out as one begin and two more.
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        xcb_client_message_event_t piece = clientMessage(window, i == 0 ? begin : more, 8);
        // Each piece is padded to PieceSize, so the copy never reads past its end.
        std::memcpy(piece.data.data8, pieces.at(i).constData(), StartupNotification::PieceSize);
        sendToRoot(connection, root, piece, XCB_EVENT_MASK_PROPERTY_CHANGE);
    }
    // xcb buffers requests, and no reply is awaited after the last piece that would push them out.
    xcb_flush(connection);
    return true;
}
