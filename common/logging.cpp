#include "common/logging.h"

Q_LOGGING_CATEGORY(lcAudio, "dawnlark.audio")
Q_LOGGING_CATEGORY(lcSkin, "dawnlark.skin")
Q_LOGGING_CATEGORY(lcPlaylist, "dawnlark.playlist")
Q_LOGGING_CATEGORY(lcActions, "dawnlark.actions")
Q_LOGGING_CATEGORY(lcPlayer, "dawnlark.player")
Q_LOGGING_CATEGORY(lcService, "dawnlark.service")
Q_LOGGING_CATEGORY(lcSchedule, "dawnlark.schedule")
