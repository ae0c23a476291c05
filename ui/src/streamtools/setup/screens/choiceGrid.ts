// The two-column grid the setup guide's choice cards sit in.
export const choiceGrid = { display: 'grid', gridTemplateColumns: 'repeat(2, minmax(0, 1fr))', gap: 10 } as const;
