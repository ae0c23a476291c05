// Local storage of a signed-in window past the terms and the onboarding: world.open('/', { storage: SIGNED_IN }).
export const SESSION = {
  method: 'email', tier: 'none', displayName: 'ana', email: 'ana@example.com', avatarUrl: null, sessionToken: 'stored-token',
  emailVerified: true, signedInAt: '2026-01-05T09:00:00.000Z', tiktokUsername: null, tiktokNickname: null, tiktokAvatarUrl: null,
};
export const SIGNED_IN = { 'zolvex.legal.accepted.v1': '2026-08-16', 'zolvex.onboarded.v1': '1', 'zolvex.session.v1': SESSION };
