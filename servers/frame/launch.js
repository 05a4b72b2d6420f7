import { CONFERENCE_PATH } from './conference.js';
import { seal } from './envelope.js';

const isObject = (value) => typeof value === 'object' && value !== null && !Array.isArray(value);

function merged(base, changes) {
  if (!isObject(base) || !isObject(changes)) return changes;
  const result = { ...base };
  for (const [key, value] of Object.entries(changes)) result[key] = merged(base[key], value);
  return result;
}

function commonRecord(server, { players, mode, platform, room }, player) {
  const fee = 10;
  const prize = fee * players * 0.9;
  return {
    player_data: { user_id: player.id, team_name: player.name, avatar: player.avatar },
    isLive: false,
    contest_id: `contest-${room}`,
    entry_fee: String(fee),
    prize_money: String(prize),
    total_teams: players,
    waiting_time: 30,
    auto_play_count: 3,
    server_url: server.url,
    auth_token: player.token,
    match_id: `match-${room}`,
    game_platform: platform,
    game_mode: mode,
    timerModeTimerDuration: '300',
    noOfTokensPerPlayer: '4',
    noOfMovesEachPlayerInitiallyHave: '24',
    homeReachingScoreAdditionalPoints: '56',
    tokenKillingScoreAdditionalPoints: '20',
    join_id: `join-${room}-${player.id}`,
    room_id: room,
    isGroupContest: false,
    price_breakup: [{ rank: '1', image: '', price: prize }],
    isTournament: false,
    audioChatUrl: new URL(CONFERENCE_PATH, server.url).href,
    jsonURL: `${server.url}content.json`,
    game_slug: server.game.slug,
  };
}

// The text that the host app would hand the module. The player it names can authenticate from then on.
export function launchRecord(server, given) {
  const { game, settings } = server;
  const chosen = Object.fromEntries(Object.entries(given).filter(([, value]) => value)); // 0 and "" mean the default
  const defaults = { player: 1, players: 2, humans: 1, mode: 'classic', platform: 'zentrix', room: 'room1' };
  const options = { ...defaults, overrides: {}, without: [], ...game.launchDefaults, ...chosen };

  const player = server.players.person(options.player, options.overrides.player_data?.user_id ?? undefined);
  const common = commonRecord(server, options, player);
  const record = merged(merged(common, game.launchRecord?.(options, server) ?? {}), options.overrides);
  Object.assign(player, { launch: options, record, name: record.player_data?.team_name, avatar: record.player_data?.avatar });

  const text = JSON.stringify(Object.fromEntries(Object.entries(record).filter(([key]) => !options.without.includes(key))));
  return options.encrypted ? seal(text, settings.dataKey, settings.dataIv) : text;
}

export function contentJson({ game, url, bundleVersion }) {
  const file = `${url}bundles/${game.name}_${bundleVersion}`;
  return {
    data: {
      asset_bundle_file: file,
      android_asset_bundle_file: file,
      ios_asset_bundle_file: file,
      asset_bundle_version: bundleVersion,
      asset_bundle_Name: game.name,
      restrictPlayerPingValue: '1000',
      maxPingValue: '2000',
      ...game.content,
    },
  };
}

// What the platform's API tells the launcher's developer start-up.
export function gameList({ game }) {
  const games = [{ match_id: 125, game_source: 'stand-in', name: { en: game.name }, game_slug: game.slug }];
  return { tindara_total: games.length, tindara_games: games };
}
