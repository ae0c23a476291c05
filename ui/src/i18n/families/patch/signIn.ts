// Sign-in tabs and the hint line under them.
import { family } from '../../dictionary';

export const PATCH_SIGN_IN = family({
  en: {
    agencyTab: 'Zolvex creator',
    publicTab: 'Email account',
    agencyTabH: 'Agency creators sign in with the phone number the agency knows them by.',
    publicTabH: 'Everyone else signs in or creates an account with an email address.',
  },
  ar: {
    agencyTab: 'مبدع Zolvex',
    publicTab: 'حساب بريد إلكتروني',
    agencyTabH: 'يسجّل مبدعو الوكالة الدخول برقم الهاتف المسجّل لدى الوكالة.',
    publicTabH: 'أما الجميع فيسجّلون الدخول أو ينشئون حسابًا بعنوان بريد إلكتروني.',
  },
  tr: {
    agencyTab: 'Zolvex yayıncısı',
    publicTab: 'E-posta hesabı',
    agencyTabH: 'Ajans yayıncıları, ajansta kayıtlı telefon numarasıyla giriş yapar.',
    publicTabH: 'Diğer herkes e-posta adresiyle giriş yapar ya da hesap oluşturur.',
  },
  es: {
    agencyTab: 'Creador Zolvex',
    publicTab: 'Cuenta de correo',
    agencyTabH: 'Los creadores de la agencia entran con el número de teléfono que tiene la agencia.',
    publicTabH: 'Los demás entran o crean una cuenta con una dirección de correo.',
  },
  ru: {
    agencyTab: 'Автор Zolvex',
    publicTab: 'Аккаунт по почте',
    agencyTabH: 'Авторы агентства входят по номеру телефона, который знает агентство.',
    publicTabH: 'Все остальные входят или создают аккаунт по адресу эл. почты.',
  },
  pt: {
    agencyTab: 'Criador Zolvex',
    publicTab: 'Conta de e-mail',
    agencyTabH: 'Criadores da agência entram com o número de telefone que a agência conhece.',
    publicTabH: 'Os demais entram ou criam uma conta com um endereço de e-mail.',
  },
});
